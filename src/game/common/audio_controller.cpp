/*
 * Gives the ways to play a sound, by clip or by name, singly or as a list, one common form. Each
 * overload builds an AudioHandler through Described, adds pauses if it takes a list, and starts
 * it. Without a source of the caller's own, the result is a PlayingSound. With one, the call goes
 * through StartOn, which also sets the pitch and the completion callback, and the result is a
 * number.
 */
#include "game/common/audio_controller.h"

namespace MOX {
namespace {

using Audio::Clips;
using Audio::Names;

// Sets what all the overloads share. Clips and names both fit, as the parameter is a template, and
// the result can still be extended before it starts.
AudioHandler Described(const auto& clipsOrNames, StreamGroup group, float volume, bool loop) {
    return AudioControllerBase::Play(clipsOrNames).Group(int(group)).Volume(volume).Loop(loop);
}

/// One for each name, or none at all.
std::vector<float> EvenPauses(const Names& names, float interval) {
    // An interval of zero or less gives an empty list. Three names with an interval of 0.5 give
    // 0.5 three times.
    return std::vector<float>(interval > 0 ? names.size() : 0, interval);
}

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
// The overloads with a custom source all start here, which keeps the silenced deprecation warning
// in one place. Pitch and callback are set before the start.
float StartOn(const Ref<SoundSource>& source, AudioHandler sound, float pitch, Action onComplete) {
    return sound.Pitch(pitch).OnComplete(std::move(onComplete)).Start(source);
}
#pragma clang diagnostic pop

} // namespace

PlayingSound AudioController::PlaySound(std::string_view snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
    // A single name travels as a list of one; the string is built here because the list owns its
    // names.
    return Described(Names{std::string(snd_name)}, group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(const Ref<SoundClip>& clip, StreamGroup group, float volume_override,
                                        bool loop) {
    return Described(Clips{clip}, group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(const Clips& clips, StreamGroup group, std::vector<float> intervals,
                                        float volume_override, bool loop) {
    // The caller's pauses are passed on as they are, while the overload for names builds equal
    // ones from a single interval.
    return Described(clips, group, volume_override, loop).Intervals(std::move(intervals)).Start();
}

PlayingSound AudioController::PlaySound(const Names& snd_name, StreamGroup group, float interval, float volume_override,
                                        bool loop) {
    return Described(snd_name, group, volume_override, loop).AddIntervals(EvenPauses(snd_name, interval)).Start();
}

float AudioController::PlaySound(const Ref<SoundClip>& clip, const Ref<SoundSource>& custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
    // The callback is moved on, not copied, so on_complete mustn't be used after this.
    return StartOn(custom_src, Described(Clips{clip}, group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(std::string_view snd_name, const Ref<SoundSource>& custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
    const AudioHandler sound = Described(Names{std::string(snd_name)}, group, volume_override, loop);
    return StartOn(custom_src, sound, pitch, std::move(on_complete));
}

float AudioController::PlaySound(const Clips& clips, const Ref<SoundSource>& custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop, float pitch,
                                 Action on_complete) {
    AudioHandler sound = Described(clips, group, volume_override, loop);
    // The pauses have to be in place before StartOn, which starts the sound at once.
    return StartOn(custom_src, sound.Intervals(std::move(intervals)), pitch, std::move(on_complete));
}

float AudioController::PlaySound(const Names& snd_name, const Ref<SoundSource>& custom_src, StreamGroup group,
                                 float interval, float volume_override, bool loop, float pitch, Action on_complete) {
    AudioHandler sound = Described(snd_name, group, volume_override, loop);
    // As in the overload without a source, one interval is spread over all the names.
    return StartOn(custom_src, sound.AddIntervals(EvenPauses(snd_name, interval)), pitch, std::move(on_complete));
}

} // namespace MOX
