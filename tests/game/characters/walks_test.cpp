/*
 * Follows clients along their walks and checks position, clip, sound and the event that ends each
 * one. A walk is ordered once and then runs by itself, so the tests alternate between letting time
 * pass and looking. Events gather in the fixture's raised string, which ExpectNext clears before
 * it waits, so an event raised earlier does not count. The greeting tests run two characters at
 * once at the pace of a street scene and take their expectations from a table.
 */
#include "engine/animation/tween.h"
#include "game/characters/character_test.h"

namespace {

using testing::AnyOfArray;
using testing::ElementsAre;
using testing::IsEmpty;
using enum KindOfGreeting;

class Walks : public CharacterTest {};

TEST_F(Walks, AnArrivingClientWalksToTheTableAndSaysHello) {
    // Found by its name as the start of the walk. The way to the table at the origin takes 2
    // seconds, so after 1 second the client is half way, at (-3, 4).
    Point({-6, 8}, "start_pos");
    const auto dog = Make(Personage::DogBoy);
    dog->MoveToTable();
    EXPECT_EQ(raised, "startGo");
    EXPECT_EQ(dog->Self()->tag, "Finger");
    EXPECT_TRUE(FindWithTag("Client")) << "for the eyes that startGo wakes";
    RunFor(1);
    EXPECT_NEAR_POINT(dog->Self()->Position(), Vec2(-3, 4), 0.1);
    EXPECT_EQ(ClipOf(dog), "Walk*");
    RunFor(1.2);
    EXPECT_EQ(ClipOf(dog), "talk*");
    EXPECT_THAT(Sounds(), ElementsAre("bormot"));
    // The hello lasts half a second: the walk ends at 2 seconds, 2.2 have passed, and the event is
    // due at 2.5.
    ExpectNext("comeUpToTable", 0.3);
    EXPECT_EQ(ClipOf(dog), "Idle3*");
    EXPECT_THAT(Sounds(), IsEmpty());
}

TEST_F(Walks, ALeavingClientSaysGoodbyeAndTurnsWhereItStands) {
    const auto cat = Make(Personage::CatGirl);
    cat->GoToPosOutSalon(Point({8, 0}));
    ExpectNext("stopTalk", 2 + 1);
    cat->RotateAndGoOutFromSalon();
    EXPECT_EQ(cat->Self()->LocalScale(), Vec3(1.2f, 1.2f, 1));
    // Zero means within three frames of now. The event must come after the call, since ExpectNext
    // first clears what was raised.
    ExpectNext("backingOut", 0);
}

TEST_F(Walks, AClientWavesForThreeSecondsAndIsInTheCarWhenThatIsTold) {
    const auto cat = Make(Personage::CatGirl);
    // Runs at the moment of the event, so it proves that the client is hidden before others are
    // told.
    AHaracterController::comeUpToCar() += [cat] { EXPECT_FALSE(cat->Self()->IsActive()); };
    cat->GetInCar(Point({6, 0}));
    RunFor(2.9);
    EXPECT_EQ(ClipOf(cat), "HandWaveShort");
    EXPECT_EQ(cat->Self()->Position(), Vec3(0));
    ExpectNext("comeUpToCar", 0.1 + 2);
}

TEST_F(Walks, StreetWalksTakeFixedTimesAndReadEachPointAsItsLegBegins) {
    const auto cat = Make(Personage::CatGirl);
    const auto end = Point({50, 0});
    cat->GoToPos(Point({0, -2}), end, true);
    // Moved after the walk was ordered but before its second leg. The first leg takes 1 second and
    // the second 2, so at 2 seconds the cat is half way to x = 4, not to x = 50.
    end->SetPosition({4, -2, 0});
    RunFor(2);
    EXPECT_NEAR_POINT(cat->Self()->Position(), Vec2(2, -2), 0.1);
    ExpectNext("comeUpToPos", 1);

    raised.clear();
    // Reset so that the small mirrored scale below can only come from this walk.
    cat->Self()->SetLocalScale(Vec3(1));
    cat->GoToPos(Point({9, 9}), false);
    // The walk to a single point takes 2.5 seconds, so the two looks at 2.4 and 2.6 lie on either
    // side of its end.
    RunFor(2.4);
    EXPECT_EQ(ClipOf(cat), "Walk*");
    RunFor(0.2);
    EXPECT_EQ(ClipOf(cat), "Idle3*");
    EXPECT_EQ(cat->Self()->LocalScale(), Vec3(-0.5f, 0.5f, 1));
    EXPECT_EQ(raised, "");
}

// Three walks fail to finish in different ways: one has no point, one loses its tweens and one
// loses its walker. None of them may raise an event.
TEST_F(Walks, NothingIsRaisedWithoutAPointOrOnceTheWalkOrTheWalkerIsGone) {
    const auto lost = Make(Personage::CatGirl), stopped = Make(Personage::DogBoy), gone = Make(Personage::PandaBoy);
    lost->GoToPos(nullptr, true);
    EXPECT_TRUE(TakeError("no point to walk to"));
    EXPECT_EQ(ClipOf(lost), "Idle3*");
    stopped->GetInCar(Point({1, 0}));
    Tweens::KillAll();
    gone->GetOutFromSalon();
    Destroy(gone->Self());
    RunFor(5);
    EXPECT_EQ(raised, "");
}

// One row of the table: who greets whom and how, the seconds until the partner arrives, the clips
// of the greeting and of the answer, and the lines of which one is spoken.
struct Greeting {
    Personage client, partner;
    KindOfGreeting kind;
    double arrival;
    std::string greeting, answer;
    std::vector<std::string> lines;
};

const std::vector<std::string> kHerLines{"hp-34", "hp-35", "hp-36", "hp-37", "hp-38"};
const std::vector<std::string> kHisLines{"hp-40", "hp-41", "hp-42", "hp-38", "hp-37"};

class Greetings : public CharacterTest, public testing::WithParamInterface<Greeting> {};

// At the pace of the second street scene.
TEST_P(Greetings, ThePartnerGreetsTheClientAnswersAndBothLeave) {
    const Greeting& expected = GetParam();
    const auto client = Make(expected.client), partner = Make(expected.partner);
    client->Self()->SetLocalScale({-0.5f, 0.5f, 0});
    partner->GoToPosPartner(Point({2, 0}), expected.kind);
    ExpectNext("partnerComeIn", expected.arrival);
    EXPECT_EQ(ClipOf(partner), expected.greeting);
    // The flower is shown only for ON_KNEE. It is the partner's now and the client's after the
    // answer, so the two checks further down are the reverse of this one.
    EXPECT_EQ(partner->flower->IsEnabled(), expected.kind == ON_KNEE);

    RunFor(2);
    client->ChoiseAnswer(expected.kind);
    EXPECT_EQ(ClipOf(client), expected.answer);
    EXPECT_THAT(Sounds(), ElementsAre(AnyOfArray(expected.lines)));
    RunFor(3);
    EXPECT_FALSE(partner->flower->IsEnabled());
    EXPECT_EQ(client->flower->IsEnabled(), expected.kind == ON_KNEE);

    partner->MoveGetOutAfterAnswer(expected.kind, Point({-9, 0}), false);
    client->MoveGetOutAfterAnswer(expected.kind, Point({-8, 1}), true);
    // Only here does the client first go to the partner. She stops at x = 1, half way to the
    // partner at 2, before both leave, so this case gets almost a second more than the others.
    if (expected.kind == IN_FAINT) {
        RunFor(0.98);
        EXPECT_EQ(ClipOf(partner) + " " + ClipOf(client), "get_up Idle3*");
        EXPECT_NEAR_POINT(client->Self()->Position(), Vec2(1, 0), 0.001) << "she has stepped up to help";
    }
    RunFor(2.6);
    EXPECT_EQ(client->Self()->LocalScale(), Vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(partner->Self()->LocalScale(), Vec3(1));
    EXPECT_NEAR_POINT(client->Self()->Position(), Vec2(-8, 1), 0.001);
    EXPECT_NEAR_POINT(partner->Self()->Position(), Vec2(-9, 0), 0.001);
    // Nothing was cleared since the arrival, so this also shows that neither departure raised an
    // event.
    EXPECT_EQ(raised, "partnerComeIn");
}

// Each case is named after its greeting clip, so the clips must differ from row to row. KNIKSON
// appears twice with the roles swapped, and the greeting and answer clips swap with them.
INSTANTIATE_TEST_SUITE_P(
    , Greetings,
    testing::Values(Greeting{Personage::CatGirl, Personage::DogBoy, ON_KNEE, 2.5, "on_knee", "take", kHerLines},
                    Greeting{Personage::CatGirl, Personage::DogBoy, IN_FAINT, 2.5, "faint", "Walk*", {"hp-39"}},
                    Greeting{Personage::CatGirl, Personage::DogBoy, KNIKSON, 2.5, "invitation", "knikson", kHerLines},
                    Greeting{Personage::DogBoy, Personage::CatGirl, KNIKSON, 3, "knikson", "invitation", kHisLines}),
    [](const auto& info) { return info.param.greeting; });

// The girl still arrives on time but stays in her walking clip, and the boy ignores both answers
// and stays idle. Neither says a line.
TEST_F(Walks, EachKindOfPersonPassesOverAGreetingThatIsNotItsOwn) {
    const auto girl = Make(Personage::PandaGirl), boy = Make(Personage::PandaBoy);
    girl->GoToPosPartner(Point({2, 0}), ON_KNEE);
    ExpectNext("partnerComeIn", 3);
    boy->ChoiseAnswer(ON_KNEE);
    boy->ChoiseAnswer(IN_FAINT);
    EXPECT_EQ(ClipOf(girl) + " " + ClipOf(boy), "Walk* Idle3*");
    EXPECT_THAT(Sounds(), IsEmpty());
}

} // namespace
