/*
 * Plays the project's click sound and vibrates for 20 milliseconds; `Play` is static and also
 * listed as a method, so other code can trigger both without a click.
 */
#include "framework/audio/button_click_sound.h"

#include "engine/scene/fields.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/vibration.h"

namespace MOX {

void ButtonClickSound::Play() {
    constexpr int kVibrationMilliseconds = 20;
    AudioControllerBase::Play(Audio::Names{MOXSettings::settings().click_btn_sound}).IgnorePause(true).Start();
    Vibration::Vibrate(kVibrationMilliseconds);
}

void ButtonClickSound::Describe(Fields& fields) { fields.Method("Play", &ButtonClickSound::Play); }

void ButtonClickSound::WhenLoaded() {
    // `GetComponent` has to find this very instance.
    if (GetComponent<ButtonClickSound>() != this) throw DataError("An object has at most one ButtonClickSound");
}

} // namespace MOX
