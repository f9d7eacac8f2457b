/*
 * Plays the salon's tools on hair and checks what they do to a curl's length, angle, sprite, foam
 * and sound. Most tests plant a curl at a known root, work on it through Use, or through Hold,
 * MoveTo and LetGo, and read the result off its transform and sprite renderer. One stroke can act
 * on several curls, so loops destroy theirs before planting the next at the same spot. The last
 * test needs no salon and sways a hairstyle in a tiny scene of its own.
 */
#include "game/hair/hair.h"

#include "engine/core/clock.h"
#include "game/hair/tools_test.h"

namespace {

constexpr Vec2 kRoot{3, 1}, kOnCurl{3, 2.5f};

/// A bald client, and single curls that stand still.
class HairModel : public ToolsTest {
protected:
    HairModel() { DestroyImmediate(Visit().client->startHairSryle); }

    /// About 2.9 long.
    static Ref<SceneObject> Plant(Vec2 root = kRoot, float angle = 0, int layer = 0,
                                  const std::string& sprite = "straight", float width = 1) {
        const Ref<SceneObject> curl = SceneObject::Create("curl");
        curl->tag = kCurlTag;
        curl->layer = layer;
        curl->SetPosition(Vec3(root, 0));
        curl->SetAngle(angle);
        curl->SetLocalScale({width, 1, 1});
        curl->AddComponent<SpriteRenderer>()->sprite = Resources::Load<Sprite>("salon/hair/" + sprite);
        curl->AddComponent<BoxCollider>();
        // Added once the transform is set, so the pose given to Plant counts as the curl's first.
        // The stubble test turns a curl to 5 afterwards and still expects it to grow back at 0.
        curl->AddComponent<HairStartInform>();
        Frames();
        return curl;
    }
    static SpriteRenderer& Look(const Ref<SceneObject>& curl) { return *curl->GetComponent<SpriteRenderer>(); }
    static std::string ClientClip() { return Visit().client->animator->Current()->ClipName(); }
    static std::size_t Bubbles() { return FindAllWithTag("Foam").size(); }
};

// However wide the curl, or wherever across it the blades close, it ends level with them.
TEST_F(HairModel, ACurlEndsWhereTheScissorsWereWhicheverWayItPoints) {
    struct Case {
        std::string sprite;
        float width, across;
    };
    for (const Case& cut : {Case{"straight", 1, 0}, Case{"arc", 1.1f, -0.4f}, Case{"puff", 1.1f, 0.3f}})
        for (const float angle : {0.f, 40.f, 90.f, 135.f, 180.f, 225.f, 270.f, 320.f}) {
            const auto curl = Plant({4, 2}, angle, 0, cut.sprite, cut.width);
            const float end = Look(curl).sprite->bounds.max.y;
            // ToWorld applies the curl's scale, so the sideways offset is divided by the width
            // first: -0.4 at width 1.1 becomes about -0.364 locally and -0.4 again in the world.
            const Vec2 scissors = curl->ToWorld({cut.across / cut.width, 1.5f, 0});
            Use("scissors", scissors);
            // The sprite's top edge is in unscaled units, so the value read before the cut still
            // holds; the shortened scale enters through ToWorld.
            const Vec2 tip = curl->ToWorld({0, end, 0}), along = Vec2(curl->Up());
            // The dot product keeps just the gap along the curl, so blades that close to one side
            // of it still give 0 when the tip is level with them.
            EXPECT_NEAR(glm::dot(tip - scissors, along), 0, 0.05f) << cut.sprite << " at " << angle;
            DestroyImmediate(curl);
        }
}

TEST_F(HairModel, CuttingLeavesTheLeastLengthAndDropsAFewClippingsOfTheCurlsColourWhichVanish) {
    const auto curl = Plant();
    Look(curl).color = {1, 0, 0};
    // Closing the blades on the root asks for a length of nothing, so the lower limit has to step
    // in.
    Hold("scissors", kRoot, 30);
    EXPECT_EQ(curl->LocalScale().y, ComponentsController::Instance()->_minLength);
    const auto clippings = FindAll<HairPartDestroyer>();
    ASSERT_EQ(clippings.size(), 3);
    // A clipping fades out, so its alpha is set back to 1 to compare the colour alone.
    EXPECT_EQ(Look(clippings[0]->Self()).color.WithAlpha(1), Look(curl).color);
    EXPECT_LT(clippings[0]->Self()->Position().y, kRoot.y - 0.5f);
    RunFor(1.4);
    EXPECT_FALSE(FindFirst<HairPartDestroyer>());
}

TEST_F(HairModel, EachToolIsHeardAsItWorks) {
    struct Case {
        const char *tool, *clip;
    };
    for (const Case& c : {Case{"scissors", "noznizi"}, Case{"shaver", "mashinka"}, Case{"balm", "balzam"},
                          Case{"shower", "duss"}, Case{"dryer", "fen"}, Case{"straightener", "utuzok"},
                          Case{"curler", "ployka"}, Case{"brush", "pokraska volos 1"}, Case{"towel", "mozalka"},
                          Case{"shampoo", "pena"}, Case{"comb", "volosi"}}) {
        const auto curl = Plant();
        Hold(c.tool, kOnCurl, 6);
        // Checked while the tool is still held, since letting go can end the sound, as it does for
        // the shower.
        EXPECT_TRUE(Sounds(c.clip)) << c.tool;
        LetGo();
        DestroyImmediate(curl);
    }
}

TEST_F(HairModel, TheShaverReachesAQuarterAndTheShampooATenthBesideTheFinger) {
    struct Case {
        const char* tool;
        float reach;
        bool (*worked)(const Ref<SceneObject>& curl);
    };
    // A shaved curl shows by its disabled renderer, a foamed one by the bubbles attached as its
    // children.
    for (const Case& c : {Case{"shaver", 0.25f, [](const Ref<SceneObject>& curl) { return !Look(curl).IsEnabled(); }},
                          Case{"shampoo", 0.1f, [](const Ref<SceneObject>& curl) { return curl->ChildCount() > 0; }}})
        for (const float beyond : {-0.03f, 0.03f}) {
            const auto curl = Plant();
            const float edge = kRoot.x + Look(curl).sprite->bounds.max.x;
            // The reach counts from the curl's side, not its middle: the shaver must work 0.22
            // from the edge and miss at 0.28.
            Use(c.tool, {edge + c.reach + beyond, kOnCurl.y}, 6);
            EXPECT_EQ(c.worked(curl), beyond < 0) << c.tool << " " << beyond;
            DestroyImmediate(curl);
        }
}

TEST_F(HairModel, AClippingNeitherSpinsNorFadesWhileTheGameIsPaused) {
    Plant();
    Hold("scissors", kOnCurl);
    const Ref<HairPartDestroyer> clipping = FindFirst<HairPartDestroyer>();
    ASSERT_TRUE(clipping);
    Clock::SetScale(0);
    const float angle = clipping->Self()->Angle();
    // Longer than the 1.4 seconds that see a clipping gone in running time, so one that ignored
    // the pause would have vanished by now.
    RunFor(2);
    EXPECT_EQ(clipping->Self()->Angle(), angle);
    EXPECT_EQ(Look(clipping->Self()).color.a, 1);
    Clock::SetScale(1);
    LetGo();
    RunFor(1.4);
    EXPECT_FALSE(clipping);
}

TEST_F(HairModel, TheHeadShieldsTheCurlsBehindItFromScissorsAndFoamButNotFromTheShaver) {
    const Vec2 face = FindWithTag("Golova")->Position();
    // Both curls rise from one unit below the head and cross it, so the layer alone tells them
    // apart: 8 lies behind, 0 in front.
    const auto behind = Plant(face - Vec2(0, 1), 0, 8), front = Plant(face - Vec2(0, 1));
    Use("shampoo", face, 20);
    EXPECT_EQ(behind->ChildCount(), 0);
    EXPECT_EQ(front->ChildCount(), 5);
    Use("scissors", face);
    EXPECT_EQ(behind->LocalScale().y, 1);
    EXPECT_LT(front->LocalScale().y, 0.5f);
    // Cutting the front curl has also removed the five bubbles that it carried.
    EXPECT_EQ(Bubbles(), 0);
    Use("shaver", face);
    EXPECT_FALSE(Look(behind).IsEnabled());
}

TEST_F(HairModel, AShavedCurlTakesNoFoamAndGrowsBackFromStubbleAsItLayAtFirst) {
    const auto curl = Plant();
    curl->SetAngle(5);
    Use("shaver", kOnCurl, 5);
    Use("shampoo", kOnCurl, 5);
    EXPECT_EQ(Bubbles(), 0);
    Use("balm", kOnCurl);
    EXPECT_TRUE(Look(curl).IsEnabled());
    EXPECT_FLOAT_EQ(curl->LocalScale().y, 0.05f);
    EXPECT_EQ(curl->Angle(), 0);
    // Aimed at the root because stubble is only about 0.05 * 2.9 = 0.15 long, far short of
    // kOnCurl, which lies 1.5 above.
    Use("balm", kRoot, 200);
    EXPECT_NEAR(curl->LocalScale().y, ComponentsController::Instance()->_maxLength, 0.01);
}

TEST_F(HairModel, EveryCurlOfEveryHairstyleIsShortEnoughToGrow) {
    // Strictly less, because a curl already at the greatest length would leave the balm nothing to
    // do. Inactive curls are checked too.
    for (const auto& hairstyle : Resources::LoadAll<SceneObject>("Hairs"))
        for (const auto& curl : hairstyle->GetComponentsInChildren<HairStartInform>(Inactive::Include))
            EXPECT_LT(curl->Self()->LocalScale().y, ComponentsController::Instance()->_maxLength) << hairstyle->Name();
}

TEST_F(HairModel, AWetCurlHangsUntilItIsDriedTowelledOrCombed) {
    for (const std::string tool : {"dryer", "towel", "comb"}) {
        const auto curl = Plant();
        Use("shower", {3, 4.5f});
        RunFor(1);
        EXPECT_NEAR(curl->Angle(), 180, 1);
        // The wet curl now hangs below its root at y = 1, so the tool has to meet it at y = -1.
        Hold(tool, {3, -1});
        for (int i = 1; i < 12; ++i) MoveTo(OnScreen({3 + 0.06f * float(i), -1}));
        LetGo();
        RunFor(1);
        // A curl that was still wet would have swung back to 180 during the last second, as it did
        // after the shower.
        EXPECT_GT(std::abs(curl->Angle() - 180), 10) << tool;
        DestroyImmediate(curl);
    }
}

// Both irons take the curl's end along with the finger, a little at each step, and leave their own look on it.
TEST_F(HairModel, TheIronsTurnACurlAfterTheFingerAndGiveItTheirLook) {
    const HairKit& kit = *ComponentsController::Instance();
    for (const auto& [tool, look] :
         {std::pair{"straightener", kit._stragihtCurlSprite}, {"curler", kit._screwedCurlSprite}}) {
        const auto curl = Plant(kRoot, 0, 0, "puff");
        Hold(tool, kOnCurl);
        for (int i = 1; i <= 10; ++i) MoveTo(OnScreen(kOnCurl + Vec2(0.03f * float(i), 0)));
        LetGo();
        EXPECT_EQ(Look(curl).sprite, look) << tool;
        // Toward the right of the root, so clockwise, but eased: not yet all the way.
        const float turned = DeltaAngle(0, curl->Angle()), goal = DirectionAngle(kOnCurl + Vec2(0.3f, 0) - kRoot) - 90;
        // The finger ends 0.3 to the right of the root and 1.5 above it, which makes the goal
        // about -11.3 degrees. The curl must have turned past -1 without overshooting that.
        EXPECT_LT(turned, -1) << tool;
        EXPECT_GT(turned, goal - 0.5f) << tool;
        DestroyImmediate(curl);
    }
}

TEST_F(HairModel, ASlantingStrokeOfTheCombMirrorsACurlAndALevelOneDoesNot) {
    // Each row gives the stroke, then flipX before and after it. The slanting strokes change the
    // flip in both directions, and the level ones keep whichever they found.
    const std::tuple<Vec2, bool, bool> cases[] = {
        {{1, 1}, false, true}, {{-1, -1}, true, false}, {{-1, 0}, true, true}, {{1, 0}, false, false}};
    for (const auto& [way, before, after] : cases) {
        const auto curl = Plant();
        Look(curl).flipX = before;
        // The stroke starts one whole step of `way` before kOnCurl and reaches it in ten equal
        // moves.
        Hold("comb", kOnCurl - way);
        for (int i = 9; i >= 0; --i) MoveTo(OnScreen(kOnCurl - way * (float(i) / 10)));
        LetGo();
        EXPECT_EQ(Look(curl).flipX, after);
        // A stroke to the right turns the curl clockwise, a negative angle, and one to the left
        // the other way, so the product is negative in both cases.
        EXPECT_LT(DeltaAngle(0, curl->Angle()) * way.x, 0);
        DestroyImmediate(curl);
    }
}

TEST_F(HairModel, FoamStopsAt200BubblesAndGoesWhenTheClientLeavesToBeDressed) {
    // Even at five bubbles a curl, as in the test of the head, 60 curls would hold 300, so what
    // stops the foam at 200 is the limit for the whole scene.
    for (int i = 0; i < 60; ++i) Plant();
    Use("shampoo", kOnCurl, 260);
    EXPECT_EQ(Bubbles(), 200);
    Visit().onFinish();
    Frames();
    EXPECT_EQ(Bubbles(), 0);
}

TEST_F(HairModel, TheClientReactsToAToolThenSpeaksAndStopsForGoodWhenTheVisitEnds) {
    const auto speaks = [] { return Sounds("DogBoy_laughter") || Sounds("DogBoy_laughter_2"); };
    MainGameController::Instance()->tutorialPlayed = true;
    Use("dryer", kOnCurl, 12);
    // The voice follows the tool with a delay, so killing the tween straight after the stroke must
    // leave the client silent.
    Visit().KillTween();
    RunFor(0.3);
    EXPECT_FALSE(speaks());

    Hold("dryer", kOnCurl, 12);
    // The animation changes while the tool is in use, but the voice comes only during the next
    // half second.
    EXPECT_EQ(ClientClip(), "fen");
    EXPECT_FALSE(speaks());
    RunFor(0.5);
    EXPECT_TRUE(speaks());
    LetGo();
    EXPECT_EQ(ClientClip(), "Idle3");

    InSalonSceneController::levelFinished()();
    Visit().client->SetAnimation("Walk");
    // Once the visit is over nothing may put the client back into an idle or a reaction, so Walk
    // must still be playing after this long wait.
    RunFor(11);
    EXPECT_EQ(ClientClip(), "Walk");
}

TEST_F(HairModel, TheWaterStopsOnReleaseEvenIfTheModeWasTakenAway) {
    Hold("shower", kOnCurl);
    EXPECT_TRUE(Sounds("duss"));
    // Takes the tool away while the finger is still down, so the release has to stop the sound and
    // remove the water without help from the current mode.
    FindFirst<Hair>()->HideAllInstruments(true);
    LetGo();
    EXPECT_FALSE(Sounds("duss"));
    EXPECT_FALSE(FindObject("Water"));
}

using HairSway = GameTest;

TEST_F(HairSway, HairSwingsAgainstATurnOfTheHeadAndSettlesOnceThatRests) {
    LoadScene("{Golova: {}, Hairstyle: {HairsMover: {}}}");
    Get("Golova")->SetAngle(-10);
    RunFor(0.4);
    // The head turned by -10, so the hair swings to about +9. It then returns to 0 although the
    // head stays turned: it answers the movement, not the angle.
    EXPECT_NEAR(Get("Hairstyle")->Angle(), 9, 1);
    RunFor(1.5);
    // DeltaAngle takes the shortest turn, so a reading of 359.95 would count as -0.05 and still
    // pass.
    EXPECT_NEAR(DeltaAngle(0, Get("Hairstyle")->Angle()), 0, 0.1);
}

} // namespace
