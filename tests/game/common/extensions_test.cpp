/*
 * Tests the game's general helpers: random and cyclic lists, index and colour arithmetic, and
 * operations on object trees such as searching, ordering, fading and throwing. The first group
 * works on plain values. The second builds small trees by hand, where the order of children
 * decides the result, and for fades and throws lets time run before it looks.
 */
#include "game/common/extensions.h"

#include <set>

#include "device/android_bridge.h"
#include "engine/animation/tweens.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Extensions {
namespace {

using Bags = EngineTest;
using SceneExtensions = EngineTest;

enum class Tool { Comb, Dryer, Scissors };

TEST_F(Bags, ShuffleBagsHandOutEachValueOncePerPassAndNeverTwiceInARow) {
    // Twenty fixed seeds make the random draws repeatable while covering different shuffles.
    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(std::uint64_t(seed));
        // The upper end is excluded: the values are 3, 4 and 5, so a pass is three draws.
        RangeI range(3, 6);
        std::vector<int> drawn;
        for (int i = 0; i < 30; ++i) drawn.push_back(range.GetRandom());
        // The lowest value does not come first, whatever the seed.
        EXPECT_NE(drawn[0], 3);
        for (std::size_t pass = 0; pass < 30; pass += 3)
            EXPECT_EQ(std::set(drawn.begin() + long(pass), drawn.begin() + long(pass) + 3), (std::set{3, 4, 5}));
        // Covers the borders between passes too, where a fresh shuffle could begin with the value
        // just handed out.
        EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
    }
    // With one value the ban on repeats cannot hold, and the same number is handed out again.
    RangeI single(2, 3);
    EXPECT_EQ(single.GetRandom(), 2);
    EXPECT_EQ(single.GetRandom(), 2);
    EXPECT_THROW(RangeI(5, 5), std::runtime_error);

    RandomList<std::string> names(std::vector<std::string>{"a", "b"});
    // Refused, because a list of two would fall to one element, with which it could not avoid
    // repeats. After "c" is added the same call works.
    names.Remove("a");
    EXPECT_EQ(names.Count(), 2);
    names.Add("c");
    names.Remove("a");
    EXPECT_EQ(names.Count(), 2);
    for (int i = 0; i < 10; ++i) EXPECT_NE(names.Get(), "a");
    EXPECT_THROW(RandomList<int>(std::vector{1}), std::runtime_error);
}

TEST_F(Bags, CyclicListsGoFromTheLastAndAnAddedElementComesNext) {
    CyclicList<char> list(std::vector{'a', 'b', 'c'});
    std::string handed;
    for (int i = 0; i < 4; ++i) handed += list.Get();
    list.Add('d');
    for (int i = 0; i < 6; ++i) handed += list.Get();
    // After c, b, a, c the next would be b. The added d cuts in, then b and a follow as before,
    // and the next round starts from d at the end: d, c, b.
    EXPECT_EQ(handed, "cbac"
                      "d"
                      "ba"
                      "dcb");
    EXPECT_THROW(CyclicList<char>(std::vector<char>{}), std::runtime_error);
}

TEST_F(Bags, ListOperations) {
    // Counts down to 0, and a negative count gives an empty list.
    EXPECT_EQ(Extensions::ToList(3), (std::vector{2, 1, 0}));
    EXPECT_TRUE(Extensions::ToList(-1).empty());
    const std::vector<int> five(5);
    struct Case {
        int origin, delta, expected;
    };
    // With five elements, 1 - 3 = -2 wraps to 3 and 4 + 7 = 11 wraps to 1; whole rounds such as 0
    // - 5 end at 0.
    for (const Case& c : {Case{1, -3, 3}, Case{4, 7, 1}, Case{0, -5, 0}, Case{2, 13, 0}})
        EXPECT_EQ(Extensions::GetCyclicIndexByDelta(five, c.origin, c.delta), c.expected) << c.origin << " " << c.delta;
    // An empty list has no length to wrap by, so the plain sum 2 - 5 comes back; it is no valid
    // index.
    EXPECT_EQ(Extensions::GetCyclicIndexByDelta(std::vector<int>{}, 2, -5), -3);

    std::vector<int> list{1, 2, 3, 4};
    Extensions::Shuffle(list);
    EXPECT_EQ(std::set(list.begin(), list.end()), (std::set{1, 2, 3, 4}));
    const int last = list.back();
    EXPECT_EQ(Extensions::GetLastAndRemove(list), last);
    EXPECT_EQ(list.size(), 3u);
    std::vector<int> empty;
    // An empty list yields a default value here, while EraseRandomGot throws.
    EXPECT_EQ(Extensions::GetLastAndRemove(empty), 0);
    EXPECT_THROW(Extensions::EraseRandomGot(empty), std::runtime_error);
    EXPECT_EQ(Extensions::GetEnumSize<Tool>(), 3);
    EXPECT_EQ(Extensions::GetEnumSize(Tool::Dryer), 3);
}

TEST_F(Bags, ColoursToAndFromHex) {
    // Alpha is dropped when writing. When reading, six digits mean opaque, and with eight the last
    // two are alpha: 80 is 128.
    EXPECT_EQ(Extensions::ToHex({255, 128, 0, 17}), "FF8000");
    EXPECT_EQ(Extensions::HexToColor("#FF8000"), Color::FromBytes(255, 128, 0, 255));
    EXPECT_EQ(Extensions::HexToColor("0x00000080"), Color::FromBytes(0, 0, 0, 128));
    EXPECT_EQ(Extensions::HexToColor("#45d0c4ff00"), Color::FromBytes(0x45, 0xD0, 0xC4, 255)) << "ten digits: no alpha";
    EXPECT_THROW(Extensions::HexToColor("#FFF"), std::invalid_argument);
    EXPECT_THROW(Extensions::HexToColor("#GG8000"), std::invalid_argument);
    // The distance is 5, from sides 3 and 4, and at speed 2 that takes 2.5.
    EXPECT_FLOAT_EQ(MathExtensions::GetTimeBySpeed(Vec3(0), Vec3(3, 4, 0), 2), 2.5f);
}

TEST_F(SceneExtensions, NamePartsFindADirectChildBeforeAnyGrandchild) {
    const Ref<SceneObject> root = SceneObject::Create("Root");
    const Ref<SceneObject> first = SceneObject::Create("First", root);
    const Ref<SceneObject> deepComb = SceneObject::Create("DeepComb", first);
    const Ref<SceneObject> comb = SceneObject::Create("BigComb", root);
    const Ref<SceneObject> last = SceneObject::Create("Last", root);
    const Ref<SceneObject> lastDryer = SceneObject::Create("Dryer", last);
    // Created after the other Dryer, so the result below depends on the place in the tree and not
    // on age.
    const Ref<SceneObject> firstDryer = SceneObject::Create("Dryer", first);

    // DeepComb matches too and sits under an earlier child, but direct children are tried first.
    EXPECT_EQ(Extensions::FindByNamePartInChildren(root, "Comb"), comb);
    EXPECT_EQ(Extensions::FindByNamePartInChildren(root, "Dryer"), lastDryer) << "deeper ones go from the last child";
    EXPECT_EQ(Extensions::FindByNamePartInChildren(root, "comb"), nullptr);
    // This variant lowers the object's name before comparing, so the part has to be given in lower
    // case.
    EXPECT_EQ(Extensions::FindByNamePartToLowerInChildren(root, "deepcomb"), deepComb);
    (void)firstDryer;
}

TEST_F(SceneExtensions, OrdersAndComponentsOfASubtree) {
    const Ref<SceneObject> root = SceneObject::Create("Root");
    const Ref<SceneObject> kept = SceneObject::Create("Kept", root), skipped = SceneObject::Create("Skipped", root);
    const Ref<SceneObject> below = SceneObject::Create("Below", kept);
    std::vector<Ref<SpriteRenderer>> sprites;
    for (const auto& object : {root, kept, skipped, below}) sprites.push_back(object->AddComponent<SpriteRenderer>());

    Extensions::ChangeOrderRecursively(root, 2, {skipped});
    EXPECT_EQ(sprites[0]->order, 2);
    EXPECT_EQ(sprites[1]->order, 2);
    // Named in the list of exceptions, so it keeps 0; ChangeOrder takes no such list and reaches
    // it.
    EXPECT_EQ(sprites[2]->order, 0);
    EXPECT_EQ(sprites[3]->order, 2);
    Extensions::ChangeOrder(root, -1);
    EXPECT_EQ(sprites[2]->order, -1);

    std::stack<Ref<SpriteRenderer>> found;
    Extensions::GetComponentsInChildrenRecursively(root, found);
    std::vector<Ref<SpriteRenderer>> popped;
    for (; !found.empty(); found.pop()) popped.push_back(found.top());
    // Popping reverses the order of pushing: Below went in first, then Kept, then Skipped. The
    // root's own sprite is not collected.
    EXPECT_EQ(popped, (std::vector{sprites[2], sprites[1], sprites[3]})) << "below a child before the child";
}

TEST_F(SceneExtensions, FadesRestoreAlphaAndSwitchTheObjects) {
    const Ref<SceneObject> root = SceneObject::Create("Root");
    const Ref<SpriteRenderer> parent = root->AddComponent<SpriteRenderer>();
    const Ref<SpriteRenderer> child = SceneObject::Create("Child", root)->AddComponent<SpriteRenderer>();
    Extensions::FadeRecursively(root, 0.2f, 0.5f, 1.0f);
    RunFor(1);
    EXPECT_FLOAT_EQ(parent->color.a, 0.2f);
    EXPECT_FLOAT_EQ(child->color.a, 0.2f);

    Extensions::FadeToActiveRecursively(root, 0, 0.5f, false);
    RunFor(1);
    // The fade went to 0, but once the root is off its alpha is put back, so switching it on again
    // shows it as before.
    EXPECT_FLOAT_EQ(parent->color.a, 0.2f);
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_TRUE(child->Self()->IsActiveSelf()) << "the children are switched on";

    root->SetActive(true);
    const Tween tween = engine::MoveTo(root, Vec3(4, 0, 0), 1);
    Frames(2);
    // Two frames into a move of 1 s, completing jumps to the end; without it the object would stay
    // near its start.
    Extensions::KillIfPlaying(tween, /*complete=*/true);
    EXPECT_EQ(root->Position(), Vec3(4, 0, 0));
    // An empty tween has to be accepted, so callers need no check of their own.
    Extensions::KillIfPlaying(Tween(), true);
}

TEST_F(SceneExtensions, ProjectilesLandOnTheTargetAndThenCallOn) {
    const Ref<SceneObject> ball = SceneObject::Create("Ball");
    const Ref<SceneObject> host = SceneObject::Create("Host");
    const Ref<SpriteRenderer> keeper = host->AddComponent<SpriteRenderer>();
    Physics::gravity = {0, -9.81f};
    bool landed = false;
    // The routine runs on a component of another object, so the ball needs none.
    keeper->StartRoutine(
        Extensions::ProjectileMotion(ball, {4, 1}, {0, 0}, /*changeScale=*/true, [&landed] { landed = true; }));
    RunFor(3);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(ball->Position().x, 4, 0.2f);
    // With changeScale the ball ends at a quarter of its size, and at 0 in depth.
    EXPECT_EQ(ball->LocalScale(), Vec3(0.25f, 0.25f, 0));
}

TEST_F(SceneExtensions, OtherAppsAreNeverFoundOffAndroid) {
    EXPECT_FALSE(Android::AndroidExtensions::IsAppInstalled("com.example.candy"));
    // Nothing is returned to compare; the call just has to come back without throwing.
    Android::AndroidExtensions::RunAppIfInstalled("com.example.candy");
}

} // namespace
} // namespace Extensions
