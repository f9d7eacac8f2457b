/*
 * Plays clips of the test rig on a doll and checks bone poses, queues, events, blending and what
 * gets drawn. Make registers the rig and a template, then keeps the Skeleton of the copy. Bone
 * reads a pose by name, and Drawn lets a Drawable paint into a Sketch, whose list of sprite names
 * shows the draw order. A clip that sets neither length nor keys lasts 1 s, which several of the
 * times below count on.
 */
#include "engine/animation/skeleton_links.h"
#include "rig_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes the sprites that are drawn; a mirrored one with a minus.
struct Sketch : Painter {
    void DrawSprite(const Sprite& sprite, const Affine& placement, Color tint) override {
        // A negative determinant means the placement flips the sprite, as for a right arm drawn
        // with the one arm sprite.
        sprites.push_back((placement.Determinant() < 0 ? "-" : "") + sprite.Name());
        tints[sprite.Name()] = tint;
    }
    // Art whose texture a material replaces arrives here and not in DrawSprite, so the texture's
    // name takes the place of the sprite's.
    void DrawPolygon(const Texture* texture, std::span<const Vertex>) override { sprites.push_back(texture->Name()); }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    Rect View() const override { return {}; }
    float PixelsPerUnit() const override { return 1; }

    std::vector<std::string> sprites;
    std::map<std::string, Color> tints;
};

class SkeletonTest : public RigTest {
protected:
    void Make(const std::string& clips, const std::string& more = "") {
        AddRig(clips);
        // The added text continues the template at its top level, so it can bring components or
        // children beside the Skeleton.
        AddDocument("template", "Doll", "Skeleton: {rig: Rigs/Doll}\n" + more);
        LoadScene("{}");
        doll = Instantiate(Resources::Load<SceneObject>("Doll"))->GetComponent<Skeleton>();
    }
    BonePose Bone(std::string_view name) const { return doll->PoseOf(doll->GetRig()->BoneIndex(name)); }
    static Sketch Drawn(const Ref<Drawable>& drawable) {
        Sketch sketch;
        drawable->Draw(sketch);
        return sketch;
    }

    Ref<Skeleton> doll;
};

TEST_F(SkeletonTest, KeysGiveThePose) {
    Make(R"({
      held: {arm*: {turn: 30}},
      listed: {length: 2, arm*: {turn: [0, 40, 0]}},
      timed: {length: 2, armL: {turn: {0.2 2: 10, 1.2 InQuad: 50}}},
      waved: {length: 4, armL armR: {turn: {around: 5, wave: 10, cycles: 2}, stagger: 1}},
      flipped: {base: timed, mirror: true},
      slower: {base: listed, length: 2.8, armR: {turn: 7}},
      repeated: {base: [listed, timed], length: 4}})");
    // A starred bone turns both sides, the right one mirrored. timed holds 10 before its key at
    // 0.2; at 0.7 InQuad has covered 0.25 of the 40 between keys, so 20; at 9 it holds the 10
    // given again at 2. waved has a period of 2 s, so 0.5 is its crest, 5 + 10, while armR, 1 s
    // apart, is at 5 - 10. slower stretches listed over 2.8 s and overrides armR. repeated starts
    // its bases over at 2, so 2.5 reads them at 0.5: timed gives 10 + 40 * 0.09 = 13.6 and listed
    // the -20.
    const std::tuple<const char*, float, float, float> cases[] = {
        {"held", 0.5f, 30, -30},   {"listed", 0.5f, 20, -20}, {"timed", 0.1f, 10, 0},
        {"timed", 0.7f, 20, 0},    {"timed", 9, 10, 0},       {"waved", 0.5f, 15, -5},
        {"flipped", 0.7f, 0, -20}, {"slower", 1.4f, 40, 7},   {"repeated", 2.5f, 13.6f, -20}};
    // With time stopped, the frame applies the pose at exactly the time set.
    doll->timeScale = 0;
    for (const auto& [clip, time, left, right] : cases) {
        doll->Play(clip)->SetTime(time);
        Frames();
        EXPECT_NEAR(Bone("armL").angle, left, 0.01) << clip << " at " << time;
        EXPECT_NEAR(Bone("armR").angle, right, 0.01) << clip << " at " << time;
    }
}

TEST_F(SkeletonTest, QueuedClipsFollowAtTheEndOrAfterTheirDelay) {
    Make("{a: {length: 1}, b: {length: 2}, c: {length: 1}}");
    const Ref<TrackEntry> first = doll->Play("a", /*loop=*/true);
    RunFor(1.5);
    // b waits for the end of the pass under way, at 2 s. c starts 0.5 s after b, at 2.5, so at 2.7
    // its time is 0.2, and KeepLooping does not restart it as it is already current.
    doll->Queue("b");
    doll->Queue("c", /*loop=*/true, /*delay=*/0.5f);
    EXPECT_THROW(doll->Play("missing"), std::invalid_argument);
    RunFor(0.4);
    EXPECT_EQ(doll->Current(), first);
    RunFor(0.2);
    EXPECT_FALSE(first);
    EXPECT_EQ(doll->Current()->ClipName(), "b");
    RunFor(0.6);
    doll->KeepLooping("c");
    EXPECT_EQ(doll->Current()->ClipName(), "c");
    EXPECT_NEAR(doll->Current()->Time(), 0.2, 0.001);
}

TEST_F(SkeletonTest, EventsComeOnceAPassAndTheirHandlersMayDoAnything) {
    Make("{a: {events: {0: begin, 0.5: [one, two]}}, b: {}}");
    std::vector<std::string> heard;
    const Ref<TrackEntry> entry = doll->Play("a", /*loop=*/true);
    entry->onEvent += [&](std::string_view name) { heard.emplace_back(name); };
    entry->onComplete += [&] { heard.emplace_back("end"); };
    RunFor(1.25);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("begin", "one", "two", "end", "begin"));

    heard.clear();
    // The first handler hears one, then this one replaces the entry, so two is no longer
    // delivered. When b ends, its handler destroys the doll whose clip has just reported.
    entry->onEvent += [&](std::string_view) { doll->Play("b")->onComplete += [&] { DestroyImmediate(doll->Self()); }; };
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre("one"));
    EXPECT_FALSE(doll);
}

TEST_F(SkeletonTest, AWaitEndsWithItsClipOrItsEntry) {
    Make("{a: {}}");
    const Wait played = doll->Play("a")->ToWait();
    RunFor(0.9);
    EXPECT_FALSE(played.isOver());
    RunFor(0.2);
    EXPECT_TRUE(played.isOver());
    const Wait replaced = doll->Play("a")->ToWait();
    // Playing anew ends the old entry, and its wait is over at once, with no frame in between.
    doll->Play("a");
    EXPECT_TRUE(replaced.isOver());
}

TEST_F(SkeletonTest, ClipsBlendFromWhatWasSeenAndHigherTracksOverride) {
    Make("{up: {blend: 0.2, body: {y: 10, x: 10}}, rest: {blend: 0.2}, aside: {body: {x: -10}}}");
    doll->Play("up");
    Frames();
    EXPECT_FLOAT_EQ(Bone("body").position.y, 1);
    doll->Play("rest");
    RunFor(0.1);
    EXPECT_NEAR(Bone("body").position.y, 0.3, 0.05);
    doll->Play("up");
    // aside sets x alone on the higher track, so x is its -1 while y stays the 1 of up.
    doll->Play("aside", false, /*track=*/1);
    RunFor(0.3);
    EXPECT_NEAR_POINT(Bone("body").position, Vec2(-1, 1), 0.001);
}

TEST_F(SkeletonTest, ASlotRepeatsOthersWhileAClipShowsIt) {
    Make("{peek: {frontR: {show: {0.5: plain}}}}");
    doll->SetAttachment("body", "coat");
    const std::vector<std::string> usual = Drawn(doll).sprites;
    // From 0.5 on, frontR repeats the right arm and its sleeve above the head. The sleeve wears
    // coat because its slot follows body.
    doll->Play("peek")->SetTime(0.6f);
    Frames();
    std::vector<std::string> peeking = usual;
    peeking.insert(peeking.end(), {"-doll/arm", "-doll/sleeve-coat"});
    EXPECT_EQ(usual.back(), "doll/head");
    EXPECT_EQ(Drawn(doll).sprites, peeking);
}

TEST_F(SkeletonTest, OnlyTheArtOfTheSkinsWornCountsAsUsed) {
    AddRig("{}");
    AddDocument("template", "Doll", "Skeleton: {rig: Rigs/Doll}");
    AddDocument("template", "Tin", "Skeleton: {rig: Rigs/Doll, skin: Robot}");
    const auto usedBy = [](const char* path) {
        std::vector<std::string> names;
        for (const Ref<Asset>& asset : Resources::AssetsUsedBy([&] { Resources::Load<SceneObject>(path); }))
            names.push_back(asset->Name());
        return names;
    };
    using testing::Contains;
    EXPECT_THAT(usedBy("Doll"), testing::AllOf(Contains("doll/arm"), testing::Not(Contains("robot/head"))));
    EXPECT_THAT(usedBy("Tin"), testing::AllOf(Contains("doll/arm"), Contains("robot/head")));
}

TEST_F(SkeletonTest, AMaterialReplacesTheSkinsOwnPageAlone) {
    const auto page = [](const char* name) {
        const Ref<Texture> texture = Asset::Create<Texture>(name, 1, 1);
        texture->SetName(name);
        return texture;
    };
    Resources::RegisterKind("page", [&](const Resource&, const Resources::Publish& publish) { publish(page("own")); });
    Resources::Add({"robot", "page", "", {}});
    // Of the sprites, robot/head alone gets the skin's page as its texture. The material therefore
    // replaces just the head, drawn as other, while robot/armR and the doll's art stay as they
    // were.
    Resources::Load<Sprite>("robot/head")->texture = Resources::Load<Texture>("robot");
    Make("{}");
    doll->SetSkin("Robot");
    doll->material = Asset::Create<Material>();
    doll->material->texture = page("other");
    EXPECT_THAT(Drawn(doll).sprites, ElementsAre("doll/arm", "-robot/armR", "doll/body", "other"));
}

TEST_F(SkeletonTest, SkinsAttachmentsAndBandsDecideWhatIsDrawn) {
    Make("{grin: {head: {show: {0.5: smile}, color: \"#00FF00\"}}}", "SkeletonBand: {from: head}");
    const auto band = doll->GetComponent<SkeletonBand>();
    EXPECT_THAT(Drawn(doll).sprites, ElementsAre("doll/arm", "-doll/arm", "doll/body"));
    doll->SetAttachment("body", "coat");
    EXPECT_THROW(doll->SetAttachment("body", "smile"), std::invalid_argument);
    doll->SetSkin("Robot");
    doll->Play("grin");
    RunFor(0.4);
    EXPECT_THAT(Drawn(band).sprites, ElementsAre("robot/head"));
    RunFor(0.2);
    EXPECT_EQ(Drawn(band).tints.at("doll/head-smile"), (Color{0, 1, 0, 1}));

    // The copy keeps skin and attachments: body-coat comes from doll but has the red that Robot
    // gives the slot. The head is absent because the band draws it.
    const Sketch copy = Drawn(Instantiate(doll));
    EXPECT_THAT(copy.sprites,
                ElementsAre("doll/arm", "-robot/armR", "doll/sleeve-coat", "-doll/sleeve-coat", "doll/body-coat"));
    EXPECT_EQ(copy.tints.at("doll/body-coat"), (Color{1, 0, 0, 1}));
}

TEST_F(SkeletonTest, ObjectsFollowBonesAndEyesFollowTheirTarget) {
    Make("{lean: {body: {turn: 90, scale: 2}}}", R"(
children:
  head:
    BoneFollower: {bone: head}
    EyeConstraint: {eyes: [eye], radius: 0.1, speed: 1}
    children: {eye: {BoneHandle: {bone: pupil}}})");
    EXPECT_NEAR_POINT(doll->Self()->Child(0)->Position(), Vec2(0, 2), 0.001);
    Frames(5);
    EXPECT_NEAR_POINT(Bone("pupil").position, Vec2(0.1, 2), 0.001) << "no target yet";
    // The body turned by 90 and doubled puts the head at (-4, 0), which the mirrored doll shows at
    // (4, 0). Its up axis then points 2 to the right, hence (6, 0) below.
    doll->Play("lean");
    doll->Self()->SetLocalScale({-1, 1, 0});
    const Ref<SceneObject> head = doll->Self()->Child(0);
    head->GetComponent<EyeConstraint>()->target = SceneObject::Create("Finger");
    RunFor(0.1);
    EXPECT_NEAR_POINT(head->ToWorld({0, 1, 0}), Vec2(6, 0), 0.001);
    // At speed 1 the eye has moved about 0.1 towards the finger after 0.1 s. The radius of 0.1 is
    // doubled with the head, so it comes to rest at 4 - 0.2 = 3.8.
    EXPECT_GT(head->Child(0)->Position().x, 3.85);
    RunFor(0.5);
    EXPECT_NEAR_POINT(doll->Self()->ToWorld({Bone("pupil").position, 0}), Vec2(3.8, 0.2), 0.001)
        << "the radius grows with the head";
}

TEST_F(SkeletonTest, AdditionsBringMoreClipsAndSkins) {
    AddDocument("asset", "Rigs/Doll/more", "RigAddition: {clips: {b: {length: 3}}, skins: {Twin: {base: Robot}}}");
    // The clips end the rig document, so the line after them adds a key to the rig itself. Clip a
    // can build on b although b comes from the addition.
    Make("{a: {base: b}}\n  additions: Rigs/Doll");
    doll->SetSkin("Twin");
    EXPECT_EQ(doll->Duration("a"), 3);
    EXPECT_FLOAT_EQ(Bone("head").position.y, 3);
}

TEST_F(SkeletonTest, MistakesAreRefusedAtTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a: {leg: {turn: 1}}", "no bone \"leg\""},
        {"a: {head: {spin: 1}}", "no channel \"spin\""},
        {"a: {head: {turn: {2: 1}}}", "neither a time"},
        {"a: {head: {turn: {1 Wobbly: 1}}}", "nor an ease"},
        {"a: {head: {turn: {0 1: 1, 1: 2}}}", "same time"},
        {"a: {head: {turn: []}}", "keys or a wave"},
        {"a: {head: {show: coat}}", "no skin has"},
        {"a: {length: 0}", "above 0"},
        {"a: {base: b}", "no clip \"b\""},
        {"{a: {base: b}, b: {base: a}}", "builds on itself"},
    };
    for (int index = 0; const auto& [clips, problem] : cases) {
        const std::string path = "Bad" + std::to_string(index++);
        AddRig(clips, path);
        EXPECT_THAT(LoadError(path), testing::AllOf(HasSubstr(path + ".yaml:15"), HasSubstr(problem)));
    }
}

} // namespace
