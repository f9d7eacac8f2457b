#pragma once

#include "framework/core/mox.h"
#include "framework/ui/control_handlers.h"

namespace MOX::Audio {

/// A settings toggle for one of the sound switches. On means switched off: muted, or without vibration.
class AudioToggle : public ToggleButton {
public:
    /// `Sounds` is the master volume. It and `Vibro` are stored; the mute of a group lasts for the run.
    enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };

    Toggles ToggleType = Toggles::MusicDeprecated;

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override { SetValues(); }
    void OnValueChanged(bool param) override;

private:
    void SetValues();
    bool IsSwitchedOff() const;

    /// False while the toggle only shows the state.
    bool active = false;
};

} // namespace MOX::Audio
