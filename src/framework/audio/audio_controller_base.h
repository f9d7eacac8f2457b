#pragma once

#include <deque>

#include "framework/audio/audio_handler.h"
#include "framework/audio/audio_stream_container.h"

namespace engine {
class UiRect;
} // namespace engine

namespace MOX::Audio {

using Names = std::vector<std::string>;

/// Plays music, voices and effects by clip name, in the audio groups of the project's settings, and holds new sounds
/// back while the scenes are switched. It sets itself up on first use.
class AudioControllerBase {
public:
    using Caller = AudioHandler::Caller;
    using Groups = std::deque<AudioStreamContainer>;
    class FilterGroups;

    static constexpr std::string_view main_volume_settings_pref = "MOXMainVolume";
    /// In a list of several names, "||1.5" is a pause of that many seconds.
    static constexpr std::string_view PAUSE = "||";

    /// A sound that is still to be started. Several names always make a queue; those without a clip are passed over.
    static AudioHandler Play(const Names& names, Caller caller = Caller::current());
    static AudioHandler Play(const Clips& clips, Caller caller = Caller::current());
    static AudioHandler PlayRandom(const Names& names, Caller caller = Caller::current());
    static AudioHandler PlayRandom(const Clips& clips, Caller caller = Caller::current());
    /// These start at once. A clip that already plays in the group goes on, with the new settings.
    static PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);
    static PlayingSound PlayMusic(const Ref<SoundClip>& clip, float volume = 1, bool loop = true);
    static PlayingSound PlayVoice(std::string_view snd_name, float volume_override = 1, bool loop = false);
    static Ref<SoundClip> GetSound(std::string_view snd_name);

    static bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false);
    /// Answers with how many it stopped.
    static int StopSound(std::string_view snd_name, float fade_duration = 0);
    static void Release(bool leave_music = false);
    static void ReleaseLeaveMusic();
    /// Whether covering the screen for a switch stops all but the music.
    static void ReleaseOnChangeScene(bool enabled);
    /// False from the covering of the screen until half of the next scene has loaded.
    static bool IsValidPlay();

    // The master volume and the pause hold for every sound of the application.

    /// Only a volume that is saved reaches the ads.
    static void SetVolume(float volume, bool save_prefs = false);
    static float GetVolume();
    static void Mute(bool main_mute, bool save_prefs = false) { SetVolume(main_mute ? 0 : 1, save_prefs); }
    static bool IsMuted() { return GetVolume() == 0; }
    static void Pause(bool pause);
    static bool IsPaused();

    static Groups& groups();
    static Groups& GetGroups() { return groups(); }
    static FilterGroups GetGroups(bool music_like);
    /// Throws `std::out_of_range`.
    static AudioStreamContainer& GetGroup(int index) { return groups().at(std::size_t(index)); }
    static void SetSoundsVolume(float volume, bool save_prefs = false);
    static void SetMusicVolume(float volume, bool save_prefs = false);
    /// Whether anything could be heard.
    static bool IsEnabledSounds();
    [[deprecated("Use Mute, or the Mute of each group.")]] static void MuteAllStreams(bool mute,
                                                                                      bool save_prefs = false);
    [[deprecated("Use Mute, or the Mute of each group.")]] static void EnableSounds(bool enable,
                                                                                    bool save_prefs = false) {
        MuteAllStreams(!enable, save_prefs);
    }

    /// For the utility row of the testers' menu.
    static void AddMuteMusicToHiddenMenu(const Ref<UiRect>& parent);
};

/// The groups that are music-like, or those that are not, for a `for` loop.
class AudioControllerBase::FilterGroups {
public:
    explicit FilterGroups(bool music_like) : filter_music(music_like) {}

    /// False when there is no further group.
    bool MoveNext();
    void Reset() { index = 0; }

    FilterGroups begin() const { return ++FilterGroups(filter_music); }
    std::default_sentinel_t end() const { return {}; }
    AudioStreamContainer& operator*() const { return GetGroup(index - 1); }
    FilterGroups& operator++();
    bool operator==(std::default_sentinel_t) const { return index > int(groups().size()); }

private:
    /// The next to examine.
    int index = 0;
    bool filter_music;
};

} // namespace MOX::Audio

namespace MOX {

using Audio::AudioControllerBase;

} // namespace MOX
