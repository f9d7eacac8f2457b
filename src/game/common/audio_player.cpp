/*
 * Plays each sound on a source of its own, attached to a carrier object that is remade for a new
 * scene, and music on a single source of the object that is kept across loads. A sound is given as
 * a clip or a name, and names are looked up in the language's table before the common one. Play
 * adds to the list of sources, Update drops those that have ended, and pausing is recorded in a
 * second list so that Update leaves silent but unfinished sources alone. Volume changes run
 * through tweens on the source itself.
 */
#include "game/common/audio_player.h"

#include <array>
#include <numeric>

#include "engine/animation/tweens.h"
#include "engine/assets/resources.h"
#include "engine/scene/fields.h"
#include "framework/localization/languages.h"
#include "game/common/game_settings.h"

// The player and the older settings belong together.
#pragma clang diagnostic ignored "-Wdeprecated-declarations"

namespace game {
namespace {

// The source is the tween's target, which is what lets UnPauseMusic end a running fade through
// KillOwnedBy.
Tween Fade(const Ref<SoundSource>& source, float volume, float seconds) {
    return TweenField(source, &SoundSource::volume, volume, seconds);
}

} // namespace

// A sound given by name matches any clip of that name, one given as a clip only that very clip. An
// empty clip matches nothing, not even a source without a clip. The name is only a view, so a
// Sound must not be kept longer than its text.
bool AudioPlayer::Sound::IsOn(const Ref<SoundSource>& source) const {
    const Ref<SoundClip> clip = source ? source->Clip() : nullptr;
    return clip && (_name ? clip->Name() == *_name : clip == _clip);
}

Ref<AudioPlayer> AudioPlayer::Instance() {
    // The initializer fills `_instance` because WhenCreated compares itself with Instance(): were
    // the field still empty by then, that call would make yet another player.
    if (!_instance)
        SceneObject::Create("AudioPlayer_Music")->AddComponent<AudioPlayer>([](AudioPlayer& player) {
            _instance = &player;
        });
    return _instance;
}

void AudioPlayer::WhenCreated() {
    // A player created in any other way ends here, before SetUp, so it never subscribes to the
    // events or loads clips. If there was no instance yet, this call makes the proper one first.
    if (Instance() != this) return DestroyImmediate(Self());
    Stage::KeepAcrossLoads(Self());
    SetUp();
}

// The container must be set before AddMusicSource, which attaches to it, and the music source must
// exist before the first Update, which uses it without a check. The language is loaded once by
// hand, since the event reports only later changes.
void AudioPlayer::SetUp() {
    MakeCarrier();
    Stage::SceneLoaded() += {this, &AudioPlayer::WhenSceneLoaded};
    _musicContainerGO = Self();
    AddMusicSource(_musicVolume);
    _nonLangClipsDict = LoadClips("Sounds/NonLanguage");
    LoadLanguage(MOX::Languages::GetLanguage());
    MOX::Languages::OnLangChange() += {this, &AudioPlayer::LoadLanguage};
}

AudioPlayer::ClipTable AudioPlayer::LoadClips(const std::string& folder) {
    ClipTable table;
    // With two clips of one name in a folder, emplace keeps the first.
    for (const Ref<SoundClip>& clip : Resources::LoadAll<SoundClip>(folder)) table.emplace(clip->Name(), clip);
    return table;
}

void AudioPlayer::LoadLanguage(MOX::Language language) {
    const std::string_view name = EnumName(language);
    // Without a name the folder would be that of all languages.
    _langClipsDict = name.empty() ? ClipTable() : LoadClips("Sounds/Multilanguage/" + std::string(name));
}

void AudioPlayer::WhenSceneLoaded(const SceneInfo& scene, LoadMode) {
    // The new scene's objects are created before this is heard, and what they play must not be forgotten.
    if (!_audioContainerGO || _audioContainerGO->GetScene()->Name() != scene.name) MakeCarrier();
}

// Unlike the player's own object, the carrier is not kept across loads. Both lists are emptied
// because their sources sit on the previous carrier.
void AudioPlayer::MakeCarrier() {
    _audioContainerGO = SceneObject::Create("AudioPlayer_Sounds");
    _audioSourcesList.clear();
    _pausedSourcesList.clear();
}

Ref<SoundClip> AudioPlayer::ClipOf(const Sound& sound) const {
    if (!sound._name) return sound._clip;
    // The order matters: a clip of the current language hides a common one of the same name.
    for (const ClipTable* table : {&_langClipsDict, &_nonLangClipsDict})
        if (const auto found = table->find(*sound._name); found != table->end()) return found->second;
    return nullptr;
}

// Sources are listed in the order they were played, so of several copies of a sound the oldest is
// found.
Ref<SoundSource> AudioPlayer::FirstWith(const Sound& sound, const Sources& sources) {
    for (const Ref<SoundSource>& source : sources)
        if (sound.IsOn(source)) return source;
    return nullptr;
}

float AudioPlayer::Play(const Sound& sound, float delayFade, bool loop) {
    if (!_audioContainerGO) MakeCarrier();
    // Listed before the clip is looked up, so a source left without a clip still comes under
    // Update's check.
    const Ref<SoundSource> source = _audioSourcesList.emplace_back(_audioContainerGO->AddComponent<SoundSource>());
    const Ref<SoundClip> clip = ClipOf(sound);
    if (!clip) return 0;
    source->loop = loop;
    source->mute = !GameSettings::IsSoundsEnabled();
    source->SetClip(clip);
    source->Play();
    Fade(source, GameSettings::GetSoundsVol(), delayFade);
    return clip->Length();
}

void AudioPlayer::Update() {
    const bool mute = !GameSettings::IsSoundsEnabled();
    _musicSource->mute = mute;
    // The walk goes on past a discarded source's place: whatever moved into it is looked at on the next frame.
    for (std::size_t i = 0; i < _audioSourcesList.size(); ++i) {
        if (HasEnded(_audioSourcesList[i]))
            Discard(_audioSourcesList[i]);
        else
            _audioSourcesList[i]->mute = mute;
    }
}

// A paused source does not play either. One that was paused while still at time zero is told from
// a finished one only by its entry in the paused list.
bool AudioPlayer::HasEnded(const Ref<SoundSource>& source) const {
    if (!source) return true;
    return source->Time() == 0 && !source->IsPlaying() &&
           std::count(_pausedSourcesList.begin(), _pausedSourcesList.end(), source) == 0;
}

// Taken by value on purpose: callers pass elements of `_audioSourcesList`, and a reference into
// the list would no longer name this source after the erase. Erasing precedes the null test so
// that empty entries leave the list too; the loop in Stop relies on the list getting shorter.
bool AudioPlayer::Discard(Ref<SoundSource> source) {
    std::erase(_pausedSourcesList, source);
    std::erase(_audioSourcesList, source);
    if (!source) return false;
    source->Stop();
    Destroy(source);
    return true;
}

void AudioPlayer::Stop(float) {
    while (!_audioSourcesList.empty()) Discard(_audioSourcesList.back());
}

bool AudioPlayer::Stop(const Sound& sound, float) { return Discard(FirstWith(sound, _audioSourcesList)); }

bool AudioPlayer::PauseSource(const Ref<SoundSource>& source) {
    if (!source) return false;
    _pausedSourcesList.push_back(source);
    source->Pause();
    return true;
}

void AudioPlayer::Pause(float) {
    for (const Ref<SoundSource>& source : _audioSourcesList) PauseSource(source);
}

bool AudioPlayer::Pause(const Sound& sound, float) { return PauseSource(FirstWith(sound, _audioSourcesList)); }

bool AudioPlayer::ResumeSource(const Ref<SoundSource>& source) {
    if (!source) return false;
    const auto paused = std::find(_pausedSourcesList.begin(), _pausedSourcesList.end(), source);
    // Takes out one entry for each resume, as PauseSource adds one for each pause.
    if (paused != _pausedSourcesList.end()) _pausedSourcesList.erase(paused);
    source->Resume();
    return true;
}

void AudioPlayer::UnPause(float) {
    for (const Ref<SoundSource>& source : _audioSourcesList) ResumeSource(source);
}

bool AudioPlayer::UnPause(const Sound& sound, float) { return ResumeSource(FirstWith(sound, _audioSourcesList)); }

void AudioPlayer::PlayOrUnPause(const Sound& sound, float delayFade, bool loop) {
    if (IsSoundPlaying(sound))
        Play(sound, delayFade, loop);
    else
        UnPause(sound, delayFade);
}

bool AudioPlayer::IsSoundPlaying(const Sound& sound) const {
    return std::any_of(_audioSourcesList.begin(), _audioSourcesList.end(),
                       [&](const Ref<SoundSource>& source) { return sound.IsOn(source) && source->IsPlaying(); });
}

bool AudioPlayer::IsSoundPaused(const Sound& sound) const { return bool(FirstWith(sound, _pausedSourcesList)); }

// Reaches only the sources that exist now. A later Play fades to the volume in the settings
// instead.
void AudioPlayer::SetVolume(float volume, float delayFade) {
    for (const Ref<SoundSource>& source : _audioSourcesList)
        if (source) Fade(source, volume, delayFade);
}

Tween AudioPlayer::SetVolume(const Sound& sound, float volume, float delayFade) {
    const Ref<SoundSource> source = FirstWith(sound, _audioSourcesList);
    return source ? Fade(source, volume, delayFade) : Tween();
}

float AudioPlayer::Lenght(std::string_view audioClipName) const {
    return MOX::LocalizationManager::GetSound(audioClipName)->Length();
}

// Replaces `_musicSource` without removing the old one, which is left to the caller.
void AudioPlayer::AddMusicSource(float volume) {
    _musicSource = _musicContainerGO->AddComponent<SoundSource>();
    _musicSource->loop = true;
    _musicSource->volume = volume;
}

void AudioPlayer::PlayMusic(const Sound& sound, float delayFade) {
    StopMusic(delayFade);
    // StopMusic must come first, while `_musicSource` is still the old tune, and the lambda copies
    // the old source because the field is replaced next. With a `delayFade` of 2, the old tune
    // sinks to 0 while the new one rises from 0, and the old source is destroyed after 2 seconds.
    DelayedCall(this, delayFade, [old = _musicSource] { Destroy(old); });
    AddMusicSource(0);
    _musicSource->mute = !GameSettings::IsMusicEnabled();
    _musicSource->SetClip(ClipOf(sound));
    _musicSource->Play();
    Fade(_musicSource, _musicVolume, delayFade);
}

void AudioPlayer::PauseMusic(float delayFade) {
    // Bound to this source and not to the player, so a tune started meanwhile is not paused by it.
    // `_musicVolume` stays as it was, and UnPauseMusic fades back to it.
    Fade(_musicSource, 0, delayFade).OnComplete({_musicSource, &SoundSource::Pause});
}

void AudioPlayer::UnPauseMusic(float delayFade) {
    Tweens::KillOwnedBy(_musicSource); // or a pause that is still fading would follow
    _musicSource->Resume();
    Fade(_musicSource, _musicVolume, delayFade);
}

void AudioPlayer::StopMusic(float delayFade) {
    Fade(_musicSource, 0, delayFade).OnComplete({_musicSource, &SoundSource::Stop});
}

void AudioPlayer::PlayOrUnPauseMusic(const Sound& sound, float delayFade) {
    IsMusicPlaying(sound) ? PlayMusic(sound, delayFade) : UnPauseMusic(delayFade);
}

// The target is stored at once, so GetMusicVolume already gives it during the fade, and the next
// PlayMusic rises to it.
Tween AudioPlayer::SetMusicVolume(float volume, float delayFade) {
    _musicVolume = volume;
    return Fade(_musicSource, volume, delayFade);
}

float AudioPlayer::GetCurrentMusicLinear() const {
    std::array<float, 1024> samples;
    _musicSource->ReadOutput(samples);
    // Squaring keeps positive and negative samples from cancelling out: samples alternating
    // between 0.5 and -0.5 have a mean square of 0.25 and give 0.5.
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) / samples.size());
}

// Goes to the framework's controller, so the music and sounds of AudioPlayer are not touched.
void StopMusic::StopSound() { MOX::AudioControllerBase::StopSound("hp-3"); }

void StopMusic::Describe(Fields& fields) { fields.Method("StopSound", &StopMusic::StopSound); }

} // namespace game
