#pragma once

#include "framework/audio/audio_controller_base.h"

namespace MOX {

/// The game's audio groups, by their index.
enum class StreamGroup { FX = 0, VOICE = 1, MUSIC = 2 };

/// The sound controller, speaking of the game's `StreamGroup`.
class AudioController : public AudioControllerBase {
public:
    using Names = Audio::Names;
    using Clips = Audio::Clips;
    using enum StreamGroup;

    /// These start at once, also beside a copy of the same sound. `interval` lengthens every pause of the list.
    static PlayingSound PlaySound(std::string_view snd_name, StreamGroup group = FX, float volume_override = 1,
                                  bool loop = false);
    static PlayingSound PlaySound(const Ref<SoundClip>& clip, StreamGroup group = FX, float volume_override = 1,
                                  bool loop = false);
    static PlayingSound PlaySound(const Clips& clips, StreamGroup group = FX, std::vector<float> intervals = {},
                                  float volume_override = 1, bool loop = false);
    static PlayingSound PlaySound(const Names& snd_name, StreamGroup group = FX, float interval = 0,
                                  float volume_override = 1, bool loop = false);

    // The same on the caller's source, if it has one. They answer with the seconds that the sound has left.

    [[deprecated("Use the handler that Play gives.")]] static float
    PlaySound(const Ref<SoundClip>& clip, const Ref<SoundSource>& custom_src, StreamGroup group,
              float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = {});
    [[deprecated("Use the handler that Play gives.")]] static float
    PlaySound(std::string_view snd_name, const Ref<SoundSource>& custom_src, StreamGroup group = FX,
              float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = {});
    [[deprecated("Use the handler that Play gives.")]] static float
    PlaySound(const Clips& clips, const Ref<SoundSource>& custom_src, StreamGroup group = FX,
              std::vector<float> intervals = {}, float volume_override = 1, bool loop = false, float pitch = 1,
              Action on_complete = {});
    [[deprecated("Use the handler that Play gives.")]] static float
    PlaySound(const Names& snd_name, const Ref<SoundSource>& custom_src, StreamGroup group = FX, float interval = 0,
              float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = {});

    using AudioControllerBase::GetGroup;
    using AudioControllerBase::IsSoundPlaying;
    using AudioControllerBase::Release;
    using AudioControllerBase::StopSound;

    static AudioStreamContainer& GetGroup(StreamGroup group) { return GetGroup(int(group)); }
    /// Looks at the clips that sound now, not at the rest of their queues.
    static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
        return GetGroup(group).IsSoundPlaying(snd_name);
    }
    static int StopSound(std::string_view snd_name, StreamGroup group) { return GetGroup(group).StopSound(snd_name); }
    static void Release(StreamGroup group) { GetGroup(group).StopSounds(); }

    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false) {
        GetGroup(group).Mute(param, save_settings);
    }
    /// Without the group's multiplier.
    static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
    static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).Volume(volume); }

    [[deprecated("Use MuteStreams.")]] static void EnableMusic(bool param) { MuteStreams(MUSIC, !param, true); }
    [[deprecated("Use GetGroupVolume.")]] static float GetStreamVolume(StreamGroup group) {
        return GetGroupVolume(group);
    }
    [[deprecated("Name the group first.")]] static void SetStreamsVolume(float volume, StreamGroup group) {
        SetStreamsVolume(group, volume);
    }

protected:
    [[deprecated("Use SetMusicVolume or SetSoundsVolume.")]] static void SetStreamsVolume(float volume, bool is_music) {
        is_music ? SetMusicVolume(volume) : SetSoundsVolume(volume);
    }
};

namespace AudioHandlerExtensions {

inline AudioHandler& Group(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return handler.Group(int(group));
}
inline AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return Group(handler, group);
}
inline AudioStreamContainer& Container(StreamGroup type) { return AudioController::GetGroup(type); }

} // namespace AudioHandlerExtensions

/// Questions about a group.
namespace Audio::Common {

inline bool IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }
/// The settings have two switches: the music's, and the effects' for all else.
inline bool IsGroupSettingsMuted(StreamGroup group) {
    return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
}
inline float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
inline bool IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo(); }

} // namespace Audio::Common
} // namespace MOX
