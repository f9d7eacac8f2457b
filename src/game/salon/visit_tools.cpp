// What a visit shows of the tools.

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {
namespace {

/// So that its head, not its handle, is over the finger.
constexpr Vec2 kShowerOffset{1.6f, 0.4f};
constexpr int kReactionTweenId = 1;

} // namespace

void InSalonSceneController::SetInstrumentSprite(const Ref<Image>& img) { _instrumentSprite = img; }

void InSalonSceneController::ShowInstrumentOnMouse() {
    const bool shown = Input::IsHeld() && _instrumentSprite;
    _instrumentOnMouse->Self()->SetActive(shown);
    if (!shown) return;
    const Vec2 finger = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    _instrumentOnMouse->sprite = _instrumentSprite->sprite;
    _instrumentOnMouse->Self()->SetPosition(
        {_nowInstrument == Instruments::shower ? finger + kShowerOffset : finger, 0});
}

void InSalonSceneController::PlayExplosionAndSetHairstyle() {
    if (explosion) return;
    explosion = Instantiate(explosionPrefab);
    explosion->GetComponent<ParticleSystem>()->Play();
    tapOnElixir()();
}

void InSalonSceneController::KillTween() { Tweens::KillById(kReactionTweenId); }

} // namespace game
