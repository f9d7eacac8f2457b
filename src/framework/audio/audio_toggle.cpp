/*
 * Links a toggle button to the mute of all sound or of one group, or to vibration. The toggle is
 * on when its subject is switched off. SetValues shows the current state and OnValueChanged
 * applies a change, with `active` keeping the first from setting off the second.
 */
#include "framework/audio/audio_toggle.h"

#include "device/device.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/vibration.h"

namespace MOX::Audio {
namespace {

AudioStreamContainer& Group(int index) { return AudioControllerBase::GetGroup(index); }

} // namespace

void AudioToggle::Describe(Fields& fields) {
    ToggleButton::Describe(fields);
    fields("ToggleType", ToggleType);
}

void AudioToggle::WhenCreated() {
    const bool canVibrate = Vibration::IsAllowPlatform(device::Device::GetPlatform());
    // A toggle with nothing to control is deactivated, and the base class's set-up is skipped.
    if (ToggleType == Toggles::MusicDeprecated || (ToggleType == Toggles::Vibro && !canVibrate))
        return Self()->SetActive(false);
    ToggleButton::WhenCreated();
}

void AudioToggle::SetValues() {
    // Setting the toggle may report a change; with the flag down, OnValueChanged ignores it
    // instead of writing the state back.
    active = false;
    if (toggle) SetToggle(IsSwitchedOff());
    active = true;
}

bool AudioToggle::IsSwitchedOff() const {
    switch (ToggleType) {
    case Toggles::Sounds: return AudioControllerBase::IsMuted();
    case Toggles::Vibro: return !Vibration::IsEnabled();
    case Toggles::FX: return Group(AudioGroupSettings::FX).IsMuted();
    case Toggles::Music: return Group(AudioGroupSettings::MUSIC).IsMuted();
    case Toggles::Voice: return Group(AudioGroupSettings::VOICE).IsMuted();
    case Toggles::MusicDeprecated: break;
    }
    return false;
}

void AudioToggle::OnValueChanged(bool param) {
    if (!active) return;
    switch (ToggleType) {
    case Toggles::Sounds: return AudioControllerBase::Mute(param, true);
    // Vibration is kept as enabled rather than muted, hence the negation here and in
    // IsSwitchedOff.
    case Toggles::Vibro: return Vibration::SetEnabled(!param, true);
    case Toggles::FX: return Group(AudioGroupSettings::FX).Mute(param);
    case Toggles::Music: return Group(AudioGroupSettings::MUSIC).Mute(param);
    case Toggles::Voice: return Group(AudioGroupSettings::VOICE).Mute(param);
    case Toggles::MusicDeprecated: return;
    }
}

} // namespace MOX::Audio
