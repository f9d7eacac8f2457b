/*
 * Runs the opening and closing of a popup, with or without animation, and keeps its entry in the
 * ordered views in step. Opening registers the view first and then switches the objects on;
 * closing shrinks first, then unregisters and switches them off. The registry may call back into
 * the panel while it is being registered, so the wanted state is stored before that and read again
 * after.
 */
#include "framework/ui/dialogue_panel.h"

#include "engine/core/clock.h"
#include "framework/core/smooth_instruction.h"

namespace MOX {

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    pannelVisible = param;
    // Blocker clicks count only once the animation time and one frame have passed. Opened at 10.0
    // with a duration of 0.2 and a frame of 0.02, the panel ignores them until after 10.22.
    timeAllowBlocker = Clock::RealNow() + anim_duration + Clock::RealDelta();
    if (!Life().IsAlive()) return;
    showRoutine.Stop();
    if (!use_tween) return NoTweenAction(param);
    if (!param) return TweenAnimation(false, {this, &DialoguePanel::PutAway});
    Unfold();
    // Registering in `Unfold` can close the panel again through `OnVisibilityChanged`; growing it
    // now would replace the closing animation just started.
    if (pannelVisible) TweenAnimation(true, nullptr);
}

void DialoguePanel::CreateLink() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
    _overlapped = false;
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    _overlapped = !visible && !disable_on_overlap_view;
    if (!disable_on_overlap_view)
        ActivatePanelObjects(visible);
    else if (!visible)
        ShowPannel(false);
}

void DialoguePanel::Describe(Fields& fields) {
    fields("pannel", pannel)("blocker", blocker)("anim_duration", anim_duration);
    fields("contains_external_links", contains_external_links)("disable_on_overlap_view", disable_on_overlap_view);
    fields("order_of_view", order_of_view);
    fields.Method("TogglePannel", &DialoguePanel::TogglePannel);
    fields.Method("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel);
}

void DialoguePanel::WhenEnabled() { blocker_handler->click += {this, &DialoguePanel::CheckBlockerClick}; }

void DialoguePanel::WhenDisabled() {
    if (blocker_handler) blocker_handler->click -= {this, &DialoguePanel::CheckBlockerClick};
    DestroyLink();
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
    if (!Life().IsAlive()) return complete();
    const Ref<SceneObject> scaled = pannel->Self();
    const Handler<Vec3> setScale{scaled, &SceneObject::SetLocalScale};
    // Starting from the current scale lets a reversed animation carry on from where it was
    // stopped.
    showRoutine = StartRoutine(DoSmoothInstruction(scaled->LocalScale(), Vec3(show ? 1 : 0), anim_duration, setScale)
                                   .SetUnscaleTime(true)
                                   .OnComplete(std::move(complete)));
}

void DialoguePanel::NoTweenAction(bool show) {
    pannel->Self()->SetLocalScale(Vec3(show ? 1 : 0));
    show ? Unfold() : PutAway();
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    pannel->Self()->SetActive(param);
    blocker->SetActive(param);
    OnVisibleChanged(param);
}

void DialoguePanel::CheckBlockerClick(const PointerEvent*) {
    if (timeAllowBlocker < Clock::RealNow()) OnBlockerClick();
}

void DialoguePanel::Unfold() {
    CreateLink();
    // Opened below a higher view, it has just been closed again, or hidden.
    if (pannelVisible && !_overlapped) ActivatePanelObjects(true);
}

void DialoguePanel::PutAway() {
    DestroyLink();
    ActivatePanelObjects(false);
}

} // namespace MOX
