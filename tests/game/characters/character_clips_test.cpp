/*
 * Checks the animation data that characters rely on: which clips exist, how long they are, where
 * their events lie and how far bones travel. The first tests read the shared rig directly. The
 * last two put a skeleton on a stage and measure bone positions, one at frozen moments and the
 * other while clips run. Retiming or redrawing a clip can therefore fail here though no code has
 * changed.
 */
#include "engine/animation/skeleton.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"

namespace {

class CharacterClipsTest : public GameTest {
protected:
    Ref<Rig> rig = Resources::Load<Rig>("Rigs/Character");
};

TEST_F(CharacterClipsTest, EveryClipThatTheGameAsksForExists) {
    // The rows are only for reading, as both loops below run straight through them. A missing clip
    // fails by name and the rest are still checked.
    const std::vector<const char*> groups[] = {
        {"Idle1", "Idle2", "Idle3", "talk", "HandWaveShort", "laughter", "tooktook_RaccoonSon"},
        {"Walk", "Walk2", "walk_only_kid", "walk_talk"},
        {"Sit_1", "Sit_2", "Sit_3", "Sit_4", "Sit_5", "JumpToGround"},
        {"amaze", "reaction_instrument", "reaction_instrument2", "fen", "Idle_pupil"},
        {"dress", "dress2", "dress3"},
        {"1_grief", "2_grief", "3_grief", "4_grief", "dog_grief", "talk_Pupil_2"},
        {"knikson", "invitation", "on_knee", "take", "faint", "help", "get_up"},
        {"Happy", "Hand"},
        {"talk_HP_3", "talk_HP_5", "talk_HP_6", "Idle", "take_keys"},
        {"Idle_in_bed", "Idle_in_bed_temperatura", "Idle_in_bed_no_key"}};
    for (const auto& group : groups)
        for (const char* clip : group) EXPECT_TRUE(rig->HasClip(clip)) << clip;
    EXPECT_TRUE(Resources::Load<Rig>("Rigs/Cast/Door")->HasClip("tooktook"));
}

TEST_F(CharacterClipsTest, TheHostHasHisIdeaOnlyOnceTheStoryIsBackFromTheStreet) {
    constexpr float kBeforeTheThermometer = 2, kInTheStreet = 3.9f;
    // The clip has to span three stretches of the story. Were the bed clip 4 seconds long, this
    // one would need 2 + 4 + 3.9 = 9.9 seconds, give or take 0.1. A change to either clip's length
    // has to be matched in the other.
    EXPECT_NEAR(rig->Clip("talk_HP_3").length,
                kBeforeTheThermometer + rig->Clip("Idle_in_bed_temperatura").length + kInTheStreet, 0.1);
    const auto& events = rig->Clip("talk_HP_5").events;
    // Stops the test on a wrong count, since the lines below index both events.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].name, "hp-5");
    EXPECT_EQ(events[1].name, "cloud");
}

TEST_F(CharacterClipsTest, KneelingHasOneEarlyEventForTheStoryToGoOn) {
    const RigClip& clip = rig->Clip("on_knee");
    ASSERT_EQ(clip.events.size(), 1);
    // An event's place is a share of its clip, so it is multiplied by the length to get seconds:
    // 0.25 of a 2 second clip is 0.5. The limit is one second, whatever the length.
    EXPECT_LT(clip.events.front().at * clip.length, 1);
}

TEST_F(CharacterClipsTest, LoopsJoinWithoutAJump) {
    // Gives the positions of six bones at one moment of a clip. A time scale of 0 leaves SetTime
    // alone in charge of the moment, and with looping off the full duration stands for the last
    // pose instead of the first one again.
    const auto limbsAt = [&](const std::string& clip, float time) {
        // A new one each time, which has no pose to blend from.
        LoadScene("Client: {Skeleton: {rig: Rigs/Character, timeScale: 0, loop: false, clip: " + clip + "}}");
        const Ref<Skeleton> client = FindFirst<Skeleton>();
        client->Current()->SetTime(time);
        // The pose follows the new time only when a frame has run, so this must come before the
        // bones are read.
        Frames();
        std::vector<Vec2> places;
        for (const char* bone : {"mouth", "gripL", "gripR", "footL", "footR", "tailTip"})
            places.push_back(client->PoseOf(rig->BoneIndex(bone)).position);
        return places;
    };
    for (const char* clip : {"Idle1",
                             "Idle2",
                             "Idle3",
                             "talk",
                             "chat",
                             "HandWaveShort",
                             "tooktook_RaccoonSon",
                             "Walk",
                             "Walk2",
                             "walk_only_kid",
                             "walk_talk",
                             "Sit_1",
                             "Sit_2",
                             "Sit_3",
                             "Sit_4",
                             "Sit_5",
                             "amaze",
                             "reaction_instrument",
                             "reaction_instrument2",
                             "fen",
                             "Idle_pupil",
                             "1_grief",
                             "2_grief",
                             "3_grief",
                             "4_grief",
                             "dog_grief",
                             "talk_Pupil_2",
                             "Happy",
                             "Hand",
                             "applause",
                             "dance_twist",
                             "dance_heels",
                             "dance_disco"}) {
        // Both lists hold the bones in the same order, so equal indices compare the same bone at
        // the two ends of the loop.
        const std::vector<Vec2> first = limbsAt(clip, 0), last = limbsAt(clip, rig->Duration(clip));
        for (std::size_t i = 0; i < first.size(); ++i) EXPECT_LT(glm::distance(first[i], last[i]), 0.01f) << clip;
    }
}

TEST_F(CharacterClipsTest, TheHeadStaysWithinReachWhileAToolWorks) {
    LoadScene("Client: {Skeleton: {rig: Rigs/Character}}");
    const Ref<Skeleton> client = FindFirst<Skeleton>();
    // Read before any clip plays, and the measure for all six clips below.
    const BonePose rest = client->PoseOf(rig->BoneIndex("head"));
    for (const char* clip : {"Idle3", "Idle_pupil", "amaze", "reaction_instrument", "reaction_instrument2", "fen"}) {
        float farthest = 0;
        // Frames is the loop's step, so the head is measured before each advance. The clips share
        // one skeleton, so the way from one clip into the next counts too, unlike in the loop test
        // above.
        for (const Ref<TrackEntry> entry = client->Play(clip); !entry->IsComplete(); Frames())
            farthest =
                std::max(farthest, glm::distance(client->PoseOf(rig->BoneIndex("head")).position, rest.position));
        EXPECT_LT(farthest, 0.15f) << clip;
    }
}

} // namespace
