/*
 * Follows the host's timed behaviour: his greeting, his moves, and the dryer that turns curls. A
 * small scene stands in for him in most tests, and the last one uses his menu template. Waits are
 * placed just before and just after each expected change, so the delays themselves are under test.
 * Because his greeting and moves run by themselves, tests of the dryer stop them where they would
 * interfere.
 */
#include "game/characters/host_hair.h"

#include <set>

#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sound/sound_clip.h"
#include "game/characters/character_test.h"

namespace {

class HostHair : public CharacterTest {
protected:
    HostHair() {
        AddDocument("asset", "Moves", R"(
AnimatorController:
  any: [talk, Atac, AfterAtac, moov, moov2, moov3, Idel]
  states: {Idel: {}, talk: {}, Atac: {}, AfterAtac: {}, moov: {}, moov2: {}, moov3: {}})");
        // Near is 8 from the wind and Far is 12, so the dryer's reach must end between them. Chair
        // is only 3 away but lacks the Hair tag.
        LoadScene(R"(
Host:
  Animator: {controller: Moves}
  children:
    Wind: {position: [3, 0], active: false}
    Hair:
      HairLumpo: {lumpoAnimator: Host, Wind: Wind, _rotationSpeed: 0.5}
      children: {Own: {tag: Hair, SpriteRenderer: {}, BoxCollider: {}, HairStartInformLumpo: {}}}
Near: {tag: Hair, position: [3, -8], SpriteRenderer: {}, BoxCollider: {}}
Far: {tag: Hair, position: [3, -12], SpriteRenderer: {}, BoxCollider: {}}
Chair: {BoxCollider: {}})");
    }

    static std::string State() { return Get<Animator>("Host")->StateName(); }
    // A signed turn from upright, so that 350 degrees reads as -10.
    static float Turn(std::string_view curl) { return DeltaAngle(0, Get(curl)->Angle()); }
};

TEST_F(HostHair, HeGreetsAndThenMakesAnotherMoveEveryTenSeconds) {
    RunFor(1.9);
    EXPECT_EQ(State(), "Idel");
    RunFor(0.15);
    ASSERT_THAT(Sounds(), testing::ElementsAre(testing::AnyOf("hp-1", "hp-2")));
    // The greeting began at 2 seconds and the talk goes on for one second after the sound. This
    // wait ends shortly before that point and the next one shortly after it.
    RunFor(Resources::Load<SoundClip>("Sounds/MultiLanguage/English/" + Sounds().front())->Length() + 0.85);
    EXPECT_EQ(State(), "talk");
    RunFor(0.2);

    std::vector<std::string> moves;
    for (int move = 0; move < 30; ++move, RunFor(10)) moves.push_back(State());
    // No two neighbours are equal, so a move never follows itself.
    EXPECT_EQ(std::adjacent_find(moves.begin(), moves.end()), moves.end());
    // The set is sorted, so the names are listed in that order. Thirty samples leave hardly a
    // chance for one of the four moves to be missing.
    EXPECT_THAT(std::set(moves.begin(), moves.end()), testing::ElementsAre("Atac", "moov", "moov2", "moov3"));
}

TEST_F(HostHair, HisDryerBlowsAllCurlsNearItAwayForFiveSecondsAndHisOwnSpringBack) {
    Get<HairLumpo>("Hair")->PlayDryer();
    RunFor(1);
    EXPECT_TRUE(Get("Wind")->IsActive());
    EXPECT_NEAR(Turn("Own"), 80, 10);
    EXPECT_NEAR(std::abs(Turn("Near")), 180, 0.1);
    EXPECT_EQ(Turn("Far") + Turn("Chair"), 0);

    Tweens::KillOwnedBy(Get<HairLumpo>("Hair")); // his greeting, and the end of this attack
    // Starts the five seconds anew. Had the first attack's end been left running, it would have
    // come 4 seconds into this one and failed the check at 4.9.
    Get<HairLumpo>("Hair")->PlayDryer();
    RunFor(4.9);
    EXPECT_EQ(State(), "Atac");
    RunFor(1.5);
    EXPECT_EQ(State(), "AfterAtac");
    EXPECT_FALSE(Get("Wind")->IsActive());
    EXPECT_NEAR(Turn("Own"), 0, 2);
}

TEST_F(HostHair, HisCurlsSwayButNotWhileTimeStandsStill) {
    RunFor(0.3);
    const float swayed = Turn("Own");
    EXPECT_GT(swayed, 0.3);
    Clock::SetScale(0);
    // Many frames pass while the clock stands still, so a sway counted in frames would show.
    Frames(100);
    EXPECT_NEAR(Turn("Own"), swayed, 0.01);
}

using MenuHost = CharacterTest;

TEST_F(MenuHost, HisQuiffIsAsItWasOnceHeHasShakenOffTheDryer) {
    const Ref<SceneObject> host = Instantiate(Resources::Load<SceneObject>("Cast/MenuLumpo"));
    const Ref<HairLumpo> hair = host->GetComponentInChildren<HairLumpo>();
    Frames(2);
    Tweens::KillOwnedBy(hair); // no moves of his own
    hair->PlayDryer();
    // Long enough for the five seconds of wind and for the shaking off that follows, back to the
    // idle state.
    RunFor(9);
    EXPECT_EQ(host->GetComponent<Animator>()->StateName(), "Idel");
    for (const Ref<SpriteRenderer>& curl : hair->Self()->GetComponentsInChildren<SpriteRenderer>())
        EXPECT_TRUE(curl->flipX) << curl->Name();
}

} // namespace
