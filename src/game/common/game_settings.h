#pragma once

#include "framework/audio/vibration.h"
#include "framework/localization/localization_manager.h"
#include "game/common/audio_controller.h"

namespace game {

/// The older way to the settings, answered by the framework. It knows one switch for sounds and music.
/// What it sets is stored.
class [[deprecated("Use Vibration, Languages and the groups of AudioController.")]] GameSettings {
public:
    static bool IsSoundsEnabled() { return !Sounds().IsMuted(); }
    static bool IsMusicEnabled() { return IsSoundsEnabled(); }
    static void EnableSounds(bool param) { MOX::AudioControllerBase::MuteAllStreams(!param, true); }
    static void EnableMusic(bool param) { EnableSounds(param); }

    static float GetSoundsVol() { return Sounds().Volume(); }
    static void SetSoundsVol(float param) { Sounds().SetVolume(param, true); }
    static float GetMusicVol() { return Music().Volume(); }
    static void SetMusicVol(float param) { Music().SetVolume(param, true); }

    static bool IsVibroEnabled() { return MOX::Vibration::IsEnabled(); }
    static void EnableVibro(bool param) { MOX::Vibration::SetEnabled(param, true); }

    static MOX::Language GetCurrentLang() { return MOX::LocalizationManager::GetLanguage(); }
    /// Has no effect: only the framework chooses the language.
    static void SetCurrentLang(MOX::Language /*lang*/) {}

    /// Unlike the getters, these two include the group's multiplier.
    static engine::Event<float>& OnSoundsVolumeChanged() { return Sounds().OnGroupVolumeChanged(); }
    static engine::Event<float>& OnMusicVolumeChanged() { return Music().OnGroupVolumeChanged(); }
    static engine::Event<bool>& OnVibroEnabled() { return MOX::Vibration::OnVibroEnabled(); }
    /// These two are never raised.
    static MOX::EventAccessor<bool> OnSoundsEnabled() { return {&Ignore, &Ignore}; }
    static MOX::EventAccessor<bool> OnMusicEnabled() { return {&Ignore, &Ignore}; }

private:
    static MOX::AudioStreamContainer& Sounds() { return MOX::AudioHandlerExtensions::Container(MOX::StreamGroup::FX); }
    static MOX::AudioStreamContainer& Music() {
        return MOX::AudioHandlerExtensions::Container(MOX::StreamGroup::MUSIC);
    }
    static void Ignore(const engine::Handler<bool>&) {}
};

} // namespace game
