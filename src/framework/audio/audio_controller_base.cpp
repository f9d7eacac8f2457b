/*
 * Turns clips or their names into handlers that can be started, and passes volume, mute and stop
 * requests to the audio groups. `SetUp` restores the saved master volume, builds the groups and
 * subscribes to the scene loader on first use. The loader's events switch `valid_play`, which
 * `AudioHandler` reads through `IsValidPlay` before it starts a sound. That flag and the groups
 * live in one shared `Controller`.
 */
#include "framework/audio/audio_controller_base.h"

#include <cmath>

#include "engine/core/lasting.h"
#include "engine/core/strings.h"
#include "engine/sound/sound_listener.h"
#include "engine/storage/settings_store.h"
#include "framework/audio/audio_log.h"
#include "framework/core/ads_interop.h"
#include "framework/core/collections.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/canvas_constructor.h"

namespace MOX::Audio {

using SceneManagement::SceneLoaderBase;

namespace {

/// Below this master volume the ads keep quiet too.
constexpr float kQuietVolume = 0.01f;
/// Past this much of a load, the next scene may start its sounds.
constexpr float kOpeningProgress = 0.5f;

struct Controller {
    bool isSetUp = false;
    bool valid_play = true;
    AudioControllerBase::Groups groups;
};

void WhenScreenIsObscured() {
    AudioControllerBase::ReleaseLeaveMusic();
    Lasting<Controller>().valid_play = false;
}

// Exactly half still holds sounds back: 0.5 gives false, 0.51 gives true.
void WhenLoadProgresses(float progress) { Lasting<Controller>().valid_play = progress > kOpeningProgress; }

Controller& SetUp() {
    Controller& controller = Lasting<Controller>();
    // The flag is set before the work, so a call that comes back here during set-up returns at
    // once instead of starting over.
    if (std::exchange(controller.isSetUp, true)) return controller;
    SoundListener::SetVolume(SettingsStore::GetFloat(AudioControllerBase::main_volume_settings_pref, 1));
    SoundListener::SetPaused(false);
    for (const AudioGroupSettings& settings : MOXSettings::settings().audio_groups)
        controller.groups.emplace_back(AudioGroupSettings::GetDefaultNameGroup(int(controller.groups.size())),
                                       settings);
    SceneLoaderBase::OnScreenObscured() += &WhenScreenIsObscured;
    SceneLoaderBase::OnLoadProgressChange() += &WhenLoadProgresses;
    AdsInterop::muteSounds(SoundListener::Volume() < kQuietVolume);
    return controller;
}

// The empty handler can still be configured and started; its callbacks then run on the next frame,
// though nothing sounds.
AudioHandler WithoutClips(std::string_view error) {
    AudioLog::Error(error);
    return {};
}

/// 0 for a text that is no number.
float PauseSeconds(std::string_view text) {
    text = Trim(text);
    // "+1.5" gives 1.5. Infinity and NaN end as 0, since either would spoil the sum that `Queue`
    // keeps.
    if (text.starts_with('+')) text.remove_prefix(1);
    const float seconds = ParseNumber<float>(text).value_or(0);
    return std::isfinite(seconds) ? seconds : 0;
}

std::string Joined(const Names& names) {
    std::string text;
    for (const std::string& name : names) text += text.empty() ? name : ", " + name;
    return text;
}

// Keeps one interval for each clip, the pause before it, so both lists match by index. The names
// "a", "||0.5", "||1", "b", "||2" give the clips a and b with the intervals 0, 1.5 and 2, the last
// being the pause after the end. The pause before a name without a clip carries over to the next
// clip.
AudioHandler Queue(const Names& names, AudioHandler::Caller caller) {
    Clips clips;
    std::vector<float> intervals;
    float pause = 0;
    for (const std::string_view name : names) {
        if (name.starts_with(AudioControllerBase::PAUSE)) {
            pause += PauseSeconds(name.substr(AudioControllerBase::PAUSE.size()));
        } else if (const Ref<SoundClip> clip = AudioControllerBase::GetSound(name)) {
            clips.push_back(clip);
            intervals.push_back(std::exchange(pause, 0));
        }
    }
    if (clips.empty()) return WithoutClips("No sound was found for a queue! Sound Names: " + Joined(names));
    if (pause > 0) intervals.push_back(pause);
    // `Intervals` returns a reference, so the handler is copied out. The copy shares the reminder,
    // which is why the end of the temporary logs no error.
    return AudioHandler(std::move(clips), caller).Intervals(std::move(intervals));
}

PlayingSound StartOnce(AudioHandler sound, int group, float volume, bool loop) {
    return sound.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

} // namespace

AudioHandler AudioControllerBase::Play(const Names& names, Caller caller) {
    SetUp();
    if (names.empty()) return WithoutClips("ArgumentNull - Audio clip names can not be empty!");
    if (names.size() > 1) return Queue(names, caller);
    // A lone name is looked up as it is, even one that begins with `PAUSE`. A missing clip logs
    // nothing here and gives an empty handler.
    const Ref<SoundClip> clip = GetSound(names.front());
    return clip ? AudioHandler({clip}, caller) : AudioHandler();
}

AudioHandler AudioControllerBase::Play(const Clips& clips, Caller caller) {
    SetUp();
    if (clips.empty()) return WithoutClips("ArgumentNull - The list of audio clips must not be empty!");
    // Only the first clip is checked; a null further back stays in the list.
    if (!clips.front()) return WithoutClips("A missing audio clip was given!");
    return AudioHandler(clips, caller);
}

// An empty list has nothing to pick from, and is refused as `Play` refuses it.

AudioHandler AudioControllerBase::PlayRandom(const Names& names, Caller caller) {
    return Play(names.empty() ? names : Names{Utils::GetRandomElement(names)}, caller);
}

AudioHandler AudioControllerBase::PlayRandom(const Clips& clips, Caller caller) {
    return Play(clips.empty() ? clips : Clips{Utils::GetRandomElement(clips)}, caller);
}

PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
    return StartOnce(Play(Names{std::string(name)}), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(const Ref<SoundClip>& clip, float volume, bool loop) {
    return StartOnce(Play(Clips{clip}), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view snd_name, float volume_override, bool loop) {
    return StartOnce(Play(Names{std::string(snd_name)}), AudioGroupSettings::VOICE, volume_override, loop);
}

Ref<SoundClip> AudioControllerBase::GetSound(std::string_view snd_name) {
    SetUp();
    return LocalizationManager::GetSound(snd_name);
}

bool AudioControllerBase::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
    for (const AudioStreamContainer& group : groups())
        if (group.IsSoundPlaying(snd_name, searchInWholeSequence)) return true;
    return false;
}

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
    int stopped = 0;
    for (AudioStreamContainer& group : groups()) stopped += group.StopSound(snd_name, fade_duration);
    return stopped;
}

void AudioControllerBase::Release(bool leave_music) {
    for (AudioStreamContainer& group : groups())
        if (!leave_music || !group.IsMusicLike()) group.StopSounds();
}

void AudioControllerBase::ReleaseLeaveMusic() { Release(true); }

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
    // Set-up comes first, since it subscribes the handler itself and would undo an earlier
    // refusal. Removing before adding keeps enabling twice from subscribing twice. Without the
    // handler, covering the screen no longer clears `valid_play`; a progress report of half or
    // less still does.
    SetUp();
    SceneLoaderBase::OnScreenObscured() -= &WhenScreenIsObscured;
    if (enabled) SceneLoaderBase::OnScreenObscured() += &WhenScreenIsObscured;
}

bool AudioControllerBase::IsValidPlay() {
    Controller& controller = SetUp();
    // Ends a hold that no progress report has lifted, once no level is loading.
    if (!SceneLoaderBase::IsLoadingLevel()) controller.valid_play = true;
    return controller.valid_play;
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    SetUp();
    SoundListener::SetVolume(volume);
    // Without saving, a volume of 0 silences the sounds but leaves the stored volume and the ads
    // as they are.
    if (!save_prefs) return;
    SettingsStore::SetFloat(main_volume_settings_pref, volume);
    AdsInterop::muteSounds(volume < kQuietVolume);
}

float AudioControllerBase::GetVolume() {
    SetUp();
    return SoundListener::Volume();
}

void AudioControllerBase::Pause(bool pause) {
    SetUp();
    SoundListener::SetPaused(pause);
}

bool AudioControllerBase::IsPaused() {
    SetUp();
    return SoundListener::IsPaused();
}

AudioControllerBase::Groups& AudioControllerBase::groups() { return SetUp().groups; }

AudioControllerBase::FilterGroups AudioControllerBase::GetGroups(bool music_like) { return FilterGroups(music_like); }

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer& group : GetGroups(false)) group.SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer& group : GetGroups(true)) group.SetVolume(volume, save_prefs);
}

bool AudioControllerBase::IsEnabledSounds() {
    // `all_of` is true for an empty list, so without groups the answer is false. The pause is not
    // considered, and a master volume of 0.005 still counts as enabled.
    return !IsMuted() && !std::all_of(groups().begin(), groups().end(), std::mem_fn(&AudioStreamContainer::IsMuted));
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (AudioStreamContainer& group : groups()) group.Mute(mute, save_prefs);
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(const Ref<UiRect>& parent) {
    // The toggle shows "enabled" while the group knows "muted", so the value is inverted both
    // ways. The group is looked up again on each change.
    CanvasConstructor::AddToggle(
        parent, "Enable Music", !GetGroup(AudioGroupSettings::MUSIC).IsMuted(),
        [](CanvasConstructor::ChangeToggle&, bool isOn) { GetGroup(AudioGroupSettings::MUSIC).Mute(!isOn); });
}

bool AudioControllerBase::FilterGroups::MoveNext() {
    // `index` is one past the group being examined, and `**this` is that group. If the last two of
    // three groups are music-like, a filter of true stops at 2 and 3; then 4 exceeds the size,
    // which the sentinel comparison takes as the end.
    while (++index <= int(groups().size()))
        if ((**this).IsMusicLike() == filter_music) return true;
    return false;
}

AudioControllerBase::FilterGroups& AudioControllerBase::FilterGroups::operator++() {
    MoveNext();
    return *this;
}

} // namespace MOX::Audio
