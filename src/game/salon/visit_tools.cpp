// What a visit shows of the tools.

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings_store.h"
#include "game/hair/hair.h"
#include "game/salon/button_bar.h"
#include "game/salon/cape.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {
namespace {

/// So that its head, not its handle, is over the finger.
constexpr Vec2 kShowerOffset{1.6f, 0.4f};

} // namespace

// An empty image is allowed and means that no instrument is held: ShowInstrumentOnMouse then hides
// the picture. The cape's finger moves on only while the stored kGameFinishedKey is 0.
void InSalonSceneController::SetInstrumentSprite(const Ref<Image>& img) {
    if (_capeSkinController && SettingsStore::GetInt(kGameFinishedKey) == 0) _capeSkinController->NextFinger();
    _instrumentSprite = img;
}

void InSalonSceneController::ShowInstrumentOnMouse() {
    const bool shown = Input::IsHeld() && _instrumentSprite;
    _instrumentOnMouse->Self()->SetActive(shown);
    if (!shown) return;
    // The pointer is in screen units and the picture is placed in the world, hence the conversion;
    // depth is fixed at 0.
    const Vec2 finger = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    _instrumentOnMouse->sprite = _instrumentSprite->sprite;
    _instrumentOnMouse->Self()->SetPosition(
        {_nowInstrument == Instruments::shower ? finger + kShowerOffset : finger, 0});
}

// The explosion doubles as a guard: while it exists, further calls return early, so tapOnElixir
// does not fire again.
void InSalonSceneController::PlayExplosionAndSetHairstyle() {
    if (explosion) return;
    explosion = Instantiate(explosionPrefab);
    explosion->GetComponent<ParticleSystem>()->Play();
    tapOnElixir()();
}

void InSalonSceneController::KillTween() { Tweens::KillById(Hair::kVoiceTweenId); }

} // namespace game
