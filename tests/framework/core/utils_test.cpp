/*
 * Checks the general helpers for random picks, shuffling, text, enums, stored times, clips and
 * fades, and then the stepwise interpolation of DoSmoothInstruction. Random helpers are called a
 * hundred times and their results gathered in sets, which makes the outcome practically certain
 * without fixing the draws. Helpers that depend on time run against a pinned calendar or a scaled
 * clock. For the interpolation, a fixture plays an instruction for a set number of frames and
 * returns the whole numbers it produced.
 */
#include "framework/core/utils.h"

#include <map>
#include <regex>
#include <set>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui_group.h"
#include "framework/core/ads_interop.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/smooth_instruction.h"
#include "framework/localization/language.h"
#include "support/engine_test.h"

namespace MOX {
namespace {

using namespace std::chrono_literals;
using Numbers = std::vector<int>;
using Utilities = EngineTest;

TEST_F(Utilities, PicksGoRoundFromARandomStart) {
    const Ref<SceneObject> box = SceneObject::Create("Box");
    const auto groupOf = [](const Ref<SceneObject>& child) { return child->GetComponent<UiGroup>(); };
    EXPECT_FALSE(Utils::GetRandomElement(box, groupOf));
    const Ref<UiGroup> only = SceneObject::Create("With", box)->AddComponent<UiGroup>();
    SceneObject::Create("Without", box);

    const Numbers list{4, 5, 6};
    std::set<int> picks, fallbacks;
    std::set<AdTypeFlags> members;
    for (int i = 0; i < 100; ++i) {
        // Only index 0 satisfies the predicate, so it must be found from whichever start is drawn.
        EXPECT_EQ(Utils::GetRandomIndex(list, [](int n) { return n == 4; }), 0);
        EXPECT_EQ(Utils::GetRandomElement(box, groupOf), only);
        picks.insert(Utils::GetRandomElement(list));
        // When the predicate rejects everything, the pick falls back to an arbitrary element, and
        // over the loop all three turn up.
        fallbacks.insert(Utils::GetRandomElement(list, [](int) { return false; }));
        members.insert(Utils::GetRandomEnum<AdTypeFlags>());
    }
    // A set is sorted, so full coverage of the list compares equal to the list itself.
    EXPECT_EQ(Utils::CopyList(picks), list);
    EXPECT_EQ(Utils::CopyList(fallbacks), list);
    EXPECT_EQ(Utils::EnumerableToString(members),
              "0:\tNone\n1:\tSmall\n2:\tInterstitial\n3:\tRewarded\n4:\tEverything\n");
    // The two helpers refuse an empty list with different exception types.
    EXPECT_THROW(Utils::GetRandomElement(Numbers()), std::out_of_range);
    EXPECT_THROW(Utils::GetRandomIndex(Numbers(), [](int) { return true; }), std::invalid_argument);
}

TEST_F(Utilities, ShufflesReachEveryOrder) {
    Numbers list{1, 2, 3}, single{1};
    std::set<Numbers> orders;
    for (int i = 0; i < 100; ++i) orders.insert(Utils::Shuffle(list, /*create_copy=*/true));
    // Three elements have 3! = 6 orders. The source list must stay as it was, because each shuffle
    // works on a copy.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(list, (Numbers{1, 2, 3}));

    Random::Seed(9);
    Utils::ShuffleThis(single);
    // Shuffling one element must not draw a number: the next bits of the seeded generator still
    // equal the first bits of a fresh one with the same seed.
    EXPECT_EQ(Random::Bits(), Dice(9).Bits());
}

TEST_F(Utilities, CopiesAndDumps) {
    const Numbers list{1, 2};
    EXPECT_EQ(Utils::CopyAndRemoveAt(list, 0), Numbers{2});
    // An index outside the list, below or above, gives an unchanged copy rather than an error.
    EXPECT_EQ(Utils::CopyAndRemoveAt(list, -1), list);
    EXPECT_EQ(Utils::CopyAndRemoveAt(list, 2), list);
    EXPECT_EQ(Utils::ConvertToString(Utils::CopyAndAddToEnd(Numbers(), 7)), "Length = 1\n0:\t7\n");
    const std::map<std::string, Ref<SceneObject>> objects{{"a", SceneObject::Create("Comb")}, {"b", nullptr}};
    // An object is printed by its name, and a null reference leaves the place after the tab blank.
    EXPECT_EQ(Utils::ConvertToString(objects), "Length = 2\na:\tComb\nb:\t\n");
}

TEST_F(Utilities, EnumsAreReadByNameOrNumber) {
    using enum Language;
    // Surrounding blanks and letter case are ignored and numbers are accepted. Unknown names and a
    // trailing comma lead to the fallback, Thai.
    const std::pair<std::string_view, Language> cases[] = {
        {" english ", English}, {"30", Russian}, {"45", Language(45)}, {"HINDI", Hindi},
        {"Elvish", Thai},       {"", Thai},      {"English,", Thai}};
    for (const auto& [text, language] : cases) EXPECT_EQ(Utils::ToEnum(text, Thai), language) << text;
    // Names separated by commas are combined as flags, here 1 for small and 4 for rewarded.
    EXPECT_EQ(Utils::ToEnum<AdTypeFlags>("small, rewarded"), AdTypeFlags(5));
}

TEST_F(Utilities, TextsAreDigestedAndCleaned) {
    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The numeric entities are dropped, not turned into apostrophes, and the named one is left
    // alone.
    EXPECT_EQ(Utils::UnencodeHtml("Tom&#39;&#39;s &amp; game"), "Toms &amp; game");
    // The semicolon before the entity does not close it, so the text counts as unfinished.
    EXPECT_THROW(Utils::UnencodeHtml("a;&#39"), std::invalid_argument);
}

TEST_F(Utilities, TheIdentifierLastsUntilItIsDeleted) {
    const std::string uid = Utils::GetUID();
    EXPECT_TRUE(
        std::regex_match(uid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(Utils::GetUID(), uid);
    // The identifier is kept in the settings under this key, so removing the entry makes the next
    // call create a new one.
    SettingsStore::Remove("UID");
    EXPECT_NE(Utils::GetUID(), uid);
}

TEST_F(Utilities, TimeStampsKeepTheirStoredForm) {
    // The sign in a POSIX TZ value is reversed. The calendar is pinned to 21:00 UTC on 31 December
    // 2023, which is midnight of the new year on the local clock.
    setenv("TZ", "UTC-3", 1); // three hours east
    tzset();
    Clock::PinCalendar(std::chrono::sys_days(2024y / 1 / 1) - 3h);
    Utils::SetCurrentTimeToPref("When");
    // The top bit marks a local time, and the rest holds 638396532000000000 ticks of 100
    // nanoseconds, the pinned moment in UTC.
    EXPECT_EQ(SettingsStore::GetText("When"), "-8584975504854775808");
    // The comparison is strict: zero elapsed time does not exceed a limit of 0, but one frame
    // later it does.
    EXPECT_FALSE(Utils::HasTimePassed("When", 0, true));
    Frames();
    EXPECT_TRUE(Utils::HasTimePassed("When", 0, false));
    EXPECT_FALSE(Utils::HasTimePassed("When", 1, true));

    // Without the top bit the ticks are read as local wall time. One hour has gone by, which lies
    // between the limits of 59 and 61 minutes.
    SettingsStore::SetText("When", "638396604000000000"); // 23:00 on the wall, an hour ago
    EXPECT_TRUE(Utils::HasTimePassed("When", 59min, false));
    EXPECT_FALSE(Utils::HasTimePassed("When", 61min, true));

    for (const char* garbage :
         {"", "abc", "12x", "3155378976000000000", "99999999999999999999", "-4611686882427387904"}) {
        SettingsStore::SetText("When", garbage);
        // When the stored text gives no valid time, the last argument is returned as the answer.
        // The list includes a number too large for 64 bits.
        EXPECT_TRUE(Utils::HasTimePassed("When", 1, true)) << garbage;
        EXPECT_FALSE(Utils::HasTimePassed("When", 1, false)) << garbage;
    }
}

TEST_F(Utilities, AClipIsFoundByItsExactName) {
    AddDocument("asset", "Rigs/Paw", "AnimatorController: {states: {wave: {length: 1.5}}}");
    LoadScene("Paw: {Animator: {controller: Rigs/Paw}}");
    EXPECT_EQ(Utils::GetClipLength(Get<Animator>("Paw"), "wave"), 1.5f);
    // Clip names are case-sensitive. A miss gives a length of 0 and a logged error that names the
    // object.
    EXPECT_EQ(Utils::GetClipLength(Get<Animator>("Paw"), "Wave"), 0);
    EXPECT_TRUE(TakeError("Animator [Paw] have no clip with name: Wave"));
}

TEST_F(Utilities, FadesRunInRealTimeAndSwitchTheObject) {
    const Ref<UiGroup> group = SceneObject::Create("Group")->AddComponent<UiGroup>();
    int finished = 0;
    // The target of -1 is limited to 0 and the duration is 0, so the fade completes within Start
    // and switches the object off.
    CoroutineHandler::Start(Utils::FadeAction(
        group, -1, 0, [&] { ++finished; }, true));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(group->Self()->IsActive());

    Clock::SetScale(0);
    // The target of 2 is limited to 1 before the fade begins, as alpha is 0.5 halfway through the
    // one second. The last argument makes it run on real time, so a scale of 0 does not hold it
    // up.
    CoroutineHandler::Start(Utils::FadeAction(
        group, 2, 1, [&] { ++finished; }, true));
    RunFor(0.5);
    EXPECT_TRUE(group->Self()->IsActive());
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    RunFor(0.6);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(finished, 2);
}

class SmoothSteps : public EngineTest {
protected:
    // One frame is run beforehand, so that the first step of an instruction already has a normal
    // frame time.
    SmoothSteps() { Frames(); }

    /// From 0 to 10; the values are noted whole, and the completion as -1.
    DoSmoothInstruction Rise(int frames) {
        const auto note = [this](float value) { seen.push_back(int(std::lround(value))); };
        // The duration is slightly under a whole number of frames, so rounding cannot push the
        // final value into an extra frame.
        return DoSmoothInstruction(0, 10, float(frames * kFrame) * 0.999f, note).OnComplete([note] { note(-1); });
    }

    Numbers Play(const DoSmoothInstruction& instruction) {
        const RoutineHandle routine = CoroutineHandler::Start(instruction);
        // The first step is taken inside Start, so these six frames make seven steps in all.
        // Stopping ends the endless loops, which never note -1.
        Frames(6);
        routine.Stop();
        return std::exchange(seen, {});
    }

    Numbers seen;
};

TEST_F(SmoothSteps, RunTheirPasses) {
    EXPECT_EQ(Play(Rise(5)), (Numbers{2, 4, 6, 8, 10, -1}));
    // From swaps the ends, so the value falls from 10 to 0. A loop with true as its second
    // argument turns back on each pass, and one without it begins again at 0.
    EXPECT_EQ(Play(Rise(2).From()), (Numbers{5, 0, -1}));
    EXPECT_EQ(Play(Rise(2).SetLoop(2, true)), (Numbers{5, 10, 5, 0, -1}));
    EXPECT_EQ(Play(Rise(2).SetLoop(2)), (Numbers{5, 10, 5, 10, -1}));
    EXPECT_EQ(Play(Rise(2).SetLoop()), (Numbers{5, 10, 5, 10, 5, 10, 5}));
    EXPECT_EQ(Play(Rise(0)), (Numbers{10, -1}));
    // Even a pass without duration takes a step of its own, so both ends are noted.
    EXPECT_EQ(Play(Rise(0).SetLoop(2, true)), (Numbers{10, 0, -1}));
}

TEST_F(SmoothSteps, OnlyUnscaledOnesMoveDuringAPause) {
    Clock::SetScale(0);
    // A frame has to pass before the scale of 0 shows in the frame time.
    Frames();
    EXPECT_EQ(Play(Rise(2)), Numbers(7, 0));
    Vec3 at;
    const Handler<Vec3> place = [&](Vec3 point) { at = point; };
    CoroutineHandler::Start(DoSmoothInstruction(Vec3(0), Vec3(30, 60, 0), 1, place).SetUnscaleTime(true));
    Frames(29);
    // The step in Start and 29 frames cover half of the one-second path, although game time stands
    // still.
    EXPECT_NEAR_POINT(at, Vec2(15, 30), 0.01f);
}

} // namespace
} // namespace MOX
