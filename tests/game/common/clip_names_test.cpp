/*
 * Checks that clip names used by the game lead to real resources, in both languages. Each name is
 * first loaded by its full path, then given bare to the two players, which have to arrive at the
 * same clip by their own search. The language must therefore be set before its spoken lines are
 * tried.
 */
#include "framework/localization/languages.h"
#include "game/common/audio_player.h"
#include "support/audio_test.h"

using namespace MOX;

namespace {

// clang-format off
constexpr std::string_view kNamedClips[] = {
    // Tunes
    "Kids melody 30 Loop", "Loop 6 song", "Loop 7 song", "Loop 28 song",
    // Tools
    "balzam", "duss", "explosion", "fen", "mashinka", "mozalka", "noznizi", "pena", "ployka", "pokraska volos 1",
    "utuzok", "volosi",
    // The host and the crowd
    "audience", "bormot", "lumpoOooohhh", "lumpoXixixi", "tolpa vozle dvery",
    // Controls, coins and candies
    "Button - Click", "Ramka", "coin_sound", "poyavlenie ikonok", "glass1", "glass2", "glass3", "glass4", "glass5",
    "konfeta_pobeditelya", "nizhniye_knopki", "shariki_vmeste", "tadam6",
};
// The numbers have gaps: 43 is not listed, and 54 is followed by 117 and 290, so a counted loop
// could not replace the list.
constexpr std::string_view kSpokenLines[] = {
    "hp-1", "hp-2", "hp-3", "hp-4", "hp-5", "hp-6", "hp-7", "hp-8", "hp-9", "hp-10", "hp-11", "hp-12", "hp-13", "hp-14",
    "hp-15", "hp-16", "hp-17", "hp-18", "hp-19", "hp-20", "hp-21", "hp-22", "hp-23", "hp-24", "hp-25", "hp-26", "hp-27",
    "hp-28", "hp-29", "hp-30", "hp-31", "hp-32", "hp-33", "hp-34", "hp-35", "hp-36", "hp-37", "hp-38", "hp-39", "hp-40",
    "hp-41", "hp-42", "hp-44", "hp-45", "hp-46", "hp-47", "hp-48", "hp-49", "hp-50", "hp-51", "hp-52", "hp-53", "hp-54",
    "hp-117", "hp-290",
};
// Joined with each reaction by an underscore, as in "DogBoy_angry", which makes 10 * 5 = 50 more
// clips.
constexpr std::string_view kClients[] = {"DogBoy", "GirafeBoy", "PandaBoy", "HrinoBoy", "HrinoGirl", "CatGirl",
                                         "RaccoonBoy", "GirafeGirl", "HippoBoy", "PandaGirl"};
// clang-format on
constexpr std::string_view kReactions[] = {"pleasure", "amazement", "angry", "laughter", "dress"};

class ClipNamesTest : public AudioTest {
protected:
    /// Expects both players to start that very resource.
    static void ExpectFound(const std::string& folder, std::string_view name) {
        const Ref<SoundClip> clip = Resources::Load<SoundClip>(fmt::format("Sounds/{}/{}", folder, name));
        // Leaves only this helper; the caller goes on to the next name.
        ASSERT_TRUE(clip) << folder << "/" << name;
        EXPECT_EQ(AudioControllerBase::PlayVoice(name).Clip(), clip) << name;
        EXPECT_GT(game::AudioPlayer::Instance()->Play(name), 0) << name;
        // Stopping by clip succeeds only if the player chose this very resource, not another of
        // the same name.
        EXPECT_TRUE(game::AudioPlayer::Instance()->Stop(clip)) << name;
        // Ends the voice just started, so that voices do not pile up over the long lists.
        AudioControllerBase::Release();
    }
};

TEST_F(ClipNamesTest, BothPlayersFindEveryClipInBothLanguages) {
    for (const std::string language : {"English", "Russian"}) {
        // The same word selects the language and names the folder, so the two spellings must
        // agree.
        Languages::SetLanguageByName(language);
        for (const std::string_view name : kNamedClips) ExpectFound("NonLanguage", name);
        for (const std::string_view name : kSpokenLines) ExpectFound("MultiLanguage/" + language, name);
        for (const std::string_view client : kClients)
            for (const std::string_view reaction : kReactions)
                ExpectFound("NonLanguage", fmt::format("{}_{}", client, reaction));
        EXPECT_GT(Resources::Load<SoundClip>("RateMeModuleRes/rateme_" + language)->Length(), 0);
    }
}

} // namespace
