/*
 * Holds the parts of the dialogue, which reach each other and RateMeModule through three shared
 * events. A pressed star sends its verdict and position; each enabled star then relights itself,
 * the rate button unlocks and the module notes the verdict. The panel's voice call is also a use
 * of RateMeModule, so enabling the panel is enough to make the module subscribe.
 */
#include "framework/rate_me/rate_me_views.h"

#include "engine/animation/tweens.h"
#include "engine/core/lasting.h"
#include "framework/core/key_listener.h"
#include "framework/core/settings.h"
#include "framework/rate_me/rate_me_module.h"
#include "framework/scenes/scene_loader_base.h"

namespace RateMePlugin {

namespace {

struct Events {
    SafeEvent<Handler<bool, float>> starClicked;
    SafeEvent<Handler<>> rateClicked, close;
};

Events& TheEvents() { return Lasting<Events>(); }

} // namespace

void PanelScript::WhenEnabled() {
    if (background) {
        background->color.a = 0;
        FadeTo(background, target_alpha, fadeSeconds).SetEase(Ease::Linear);
    }
    MOX::OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::WhenDisabled() {
    RateMeModule::PlaySound(false);
    MOX::OrderedViewsManager::RemoveView(this);
}

// Scaled to nothing rather than disabled, because WhenDisabled would stop the voice line and take
// the panel out of the ordered views.
void PanelScript::OnVisibilityChanged(bool visible) { Self()->SetLocalScale(Vec3(visible ? 1.0f : 0.0f)); }

SafeEvent<Handler<bool, float>>& StarScript::OnStarClicked() { return TheEvents().starClicked; }

void StarScript::WhenEnabled() {
    SetActive(false);
    OnStarClicked() += {this, &StarScript::OnStarPressed};
}

void StarScript::WhenDisabled() { OnStarClicked() -= {this, &StarScript::OnStarPressed}; }

void StarScript::SetActive(bool active) {
    if (starImage) starImage->color.a = active ? 1 : PanelScript::target_alpha;
}

void StarScript::OnPointerDown(const PointerEvent& /*eventData*/) {
    if (OnStarClicked()) OnStarClicked().Invoke(positive, Self()->Position().x);
}

// With stars at x 1, 2 and 3, a press on 2 lights 1 and 2 and dims 3. The comparison includes
// equality so that the pressed star lights too.
void StarScript::OnStarPressed(bool /*positive*/, float xOffset) { SetActive(xOffset >= Self()->Position().x); }

SafeEvent<Handler<>>& RateButtonScript::OnRateClicked() { return TheEvents().rateClicked; }

void RateButtonScript::WhenEnabled() {
    if (btn) btn->clicked += {this, &RateButtonScript::OnClicked};
    if (ignoreStars) return;
    if (btn) btn->interactable = false;
    if (animator) animator->SetEnabled(false);
    StarScript::OnStarClicked() += {this, &RateButtonScript::OnStarChosen};
}

void RateButtonScript::WhenDisabled() {
    if (btn) btn->clicked -= {this, &RateButtonScript::OnClicked};
    StarScript::OnStarClicked() -= {this, &RateButtonScript::OnStarChosen};
}

void RateButtonScript::OnStarChosen(bool /*positive*/, float /*xOffset*/) {
    if (btn) btn->interactable = true;
    if (animator) animator->SetEnabled(true);
}

void RateButtonScript::OnClicked() {
    // With the stars ignored, this button has to supply the good verdict itself, before the Invoke
    // below makes the module read it.
    if (ignoreStars) RateMeModule::SetPositive(true);
    if (btn && btn->IsInteractable() && OnRateClicked()) OnRateClicked().Invoke();
}

SafeEvent<Handler<>>& CloseButton::OnClose() { return TheEvents().close; }

void CloseButton::Close() {
    // A listener decides what follows; without one the player is taken to the first scene.
    if (OnClose()) return OnClose().Invoke();
    MOX::SceneManagement::SceneLoaderBase::SwitchToScene(MOX::MOXSettings::settings().first_scene_name);
}

void CloseButton::WhenEnabled() { MOX::KeyListener::AddKey(Key::Escape, {this, &CloseButton::OnKey}); }

void CloseButton::WhenDisabled() { MOX::KeyListener::OnKeyPressed() -= {this, &CloseButton::OnKey}; }

void CloseButton::OnKey(Key key) {
    if (key == Key::Escape) Close();
}

void TextScript::WhenEnabled() {
    // Read at each enabling, so a language changed in between shows the next time.
    if (const Ref<Text> text = GetComponent<Text>()) text->text = RateMeModule::GetLocalisedText(localizationKey);
}

} // namespace RateMePlugin
