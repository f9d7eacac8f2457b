#pragma once

#include <map>

#include "engine/animation/tween.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_source.h"
#include "framework/localization/language.h"

namespace game {

using namespace engine;

/// The game's own player, for tools, reactions and spoken lines: one source for each sound, which ends with its scene.
/// It follows the mute and the volume of the FX group, and is not held back by a scene switch.
class AudioPlayer : public Component {
public:
    /// A clip, given as itself or by its name. Letter case counts.
    class Sound {
    public:
        Sound(const Ref<SoundClip>& clip) : _clip(clip) {}
        template <std::convertible_to<std::string_view> Text>
        Sound(const Text& name) : _name(name) {}

        bool IsOn(const Ref<SoundSource>& source) const;

    private:
        friend class AudioPlayer;

        Ref<SoundClip> _clip;
        std::optional<std::string_view> _name;
    };

    /// Made on first use.
    static Ref<AudioPlayer> Instance();

    // Sounds. An operation on one acts on the first source that holds it, and tells whether there was one.
    // `delayFade` is the seconds of a change of volume; stopping and pausing are always at once.

    /// Answers with the clip's length in seconds; 0, and silence, when there is no such clip.
    float Play(const Sound& sound, float delayFade = 0, bool loop = false);
    void Stop(float delayFade = 0);
    bool Stop(const Sound& sound, float delayFade = 0);
    void Pause(float delayFade = 0);
    bool Pause(const Sound& sound, float delayFade = 0);
    void UnPause(float delayFade = 0);
    bool UnPause(const Sound& sound, float delayFade = 0);
    /// Plays a sound that is playing once more, and resumes any other.
    void PlayOrUnPause(const Sound& sound, float delayFade = 0, bool loop = false);
    bool IsSoundPlaying(const Sound& sound) const;
    bool IsSoundPaused(const Sound& sound) const;
    void SetVolume(float volume, float delayFade = 0);
    Tween SetVolume(const Sound& sound, float volume, float delayFade = 0);
    /// Of the clip that the framework finds; throws when it finds none.
    float Lenght(std::string_view audioClipName) const;

    // Music: one looping tune, which lasts across scenes.

    /// Cross-fades to it.
    void PlayMusic(const Sound& sound, float delayFade = 0);
    void PauseMusic(float delayFade = 0);
    void UnPauseMusic(float delayFade = 0);
    void StopMusic(float delayFade = 0);
    /// Starts a tune that is playing anew; otherwise resumes the music.
    void PlayOrUnPauseMusic(const Sound& sound, float delayFade = 0);
    bool IsMusicPlaying() const { return _musicSource->IsPlaying(); }
    bool IsMusicPlaying(const Sound& sound) const { return IsMusicPlaying() && sound.IsOn(_musicSource); }
    Tween SetMusicVolume(float volume, float delayFade = 0);
    float GetMusicVolume() const { return _musicVolume; }
    /// How loud the music is at this moment: the root of its mean square.
    float GetCurrentMusicLinear() const;

    void WhenCreated() override;
    void Update() override;

private:
    using Sources = std::vector<Ref<SoundSource>>;
    using ClipTable = std::map<std::string, Ref<SoundClip>, std::less<>>;

    static ClipTable LoadClips(const std::string& folder);
    static Ref<SoundSource> FirstWith(const Sound& sound, const Sources& sources);

    void SetUp();
    void LoadLanguage(MOX::Language language);
    void WhenSceneLoaded(const SceneInfo& scene, LoadMode mode);
    void MakeCarrier();
    Ref<SoundClip> ClipOf(const Sound& sound) const;
    bool Discard(Ref<SoundSource> source);
    bool PauseSource(const Ref<SoundSource>& source);
    bool ResumeSource(const Ref<SoundSource>& source);
    bool HasEnded(const Ref<SoundSource>& source) const;
    void AddMusicSource(float volume);

    static inline Ref<AudioPlayer> _instance;

    Sources _audioSourcesList;
    /// Holds a source as often as it was paused.
    Sources _pausedSourcesList;
    ClipTable _langClipsDict, _nonLangClipsDict;
    Ref<SceneObject> _audioContainerGO, _musicContainerGO;
    Ref<SoundSource> _musicSource;
    float _musicVolume = 1;
};

/// Lets a scene's event cut off the aunt's first line.
class StopMusic : public Component {
public:
    void StopSound();
    void Describe(Fields& fields) override;
};

} // namespace game
