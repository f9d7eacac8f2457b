/*
 * Runs one fade at a time over the screen. Both kinds of fade take the layer, which first ends the
 * running fade, then set up the group's alpha or the image's fill and hand a routine to StartJob.
 * The routine moves the value frame by frame and ends in EndJob, which hides a layer that has
 * become clear and runs the callback. Receivers hear of the dark before a covering fade starts,
 * and of the clear screen before the callback.
 */
#include "framework/ui/service_fade.h"

#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "framework/core/debug.h"

namespace MOX {

namespace {

constexpr std::string_view kTemplate = "FadeScreen", kPlace = "ServiceFade";
/// Above the one a fade covers the screen; below the other it leaves nothing of the layer.
constexpr float kCovers = 0.9f, kGone = 0.01f;

// A squared length, so the four components together must stay below 0.00001. Opaque black has a
// length of 1 and counts as a colour of its own.
bool IsTransparentBlack(Color c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

// Stands in for a whole fade: the news first, then the callback, all before it returns. A target
// of 0.5 gives no news, but the callback still runs.
RoutineHandle FadeWithoutLayer(float target, const Action& callback) {
    constexpr float kDark = 0.99f, kVisible = 0.1f;
    if (target > kDark) ServiceFade::CallEventBeganToGetDark();
    if (target < kVisible) ServiceFade::CallEventBecameFullyVisible();
    callback();
    return {};
}

// The test holds `receiver` by reference, so it must not outlive it. `equal` starts as false, so a
// comparison that does not finish counts as no match.
auto EqualTo(const ServiceFade::Receiver& receiver) {
    return [&receiver](const ServiceFade::Receiver& listed) {
        bool equal = false;
        Utils::Try(kPlace, [&] { equal = listed->Equals(*receiver); });
        return equal;
    };
}

} // namespace

void ServiceFade::WhenCreated() {
    AgentObject::WhenCreated();
    if (!IsAgent()) return;
    children = Self()->Children();
    fade_group = GetComponent<UiGroup>();
    background = GetComponent<Graphic>();
    imageFillAmount = Self()->Child(0)->GetComponent<Image>();
    // Read before a fade can recolour the background, since FadeScreen goes back to it when given
    // transparent black.
    default_color = background->color;
    Self()->SetActive(false);
}

Ref<ServiceFade> ServiceFade::TakeLayer() {
    CheckUIAgent(kTemplate, /*add_beginning=*/true);
    if (Instance()) Instance()->FinishJob();
    // Asked for again, because FinishJob ran a callback that may have removed the layer.
    return Instance();
}

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback, Color background_color) {
    const Ref<ServiceFade> layer = TakeLayer();
    if (!layer) return FadeWithoutLayer(target_alpha, callback);
    // A fill fade switches the group and the background off, so an alpha fade has to switch them
    // on again.
    layer->fade_group->SetEnabled(true);
    layer->background->SetEnabled(true);
    layer->background->color = IsTransparentBlack(background_color) ? layer->default_color : background_color;
    layer->imageFillAmount->SetFillAmount(1);
    layer->imageFillAmount->Self()->SetActive(false);
    // A fade towards clear does not wake the layer: if it was inactive it stays so, and the
    // routine still runs to its end and its callback.
    if (target_alpha > kCovers) {
        CallEventBeganToGetDark();
        layer->Self()->SetActive(true);
    }
    return layer->StartJob(layer->FadeJob(Clamp01(target_alpha), duration), std::move(callback));
}

RoutineHandle ServiceFade::FadeScreenFillAmount(float target, float duration, Action callback,
                                                bool visible_loading_ui) {
    const Ref<ServiceFade> layer = TakeLayer();
    if (!layer) return FadeWithoutLayer(target, callback);
    layer->Self()->SetActive(true);
    layer->fade_group->SetEnabled(false);
    layer->background->SetEnabled(false);
    if (target > kCovers) {
        CallEventBeganToGetDark();
        // A covering fill starts from the far end, at 0 for a target of 1. An emptying one goes on
        // from the present amount.
        layer->imageFillAmount->SetFillAmount(1 - target);
    }
    if (target > kCovers || duration > 0) layer->imageFillAmount->Self()->SetActive(true);
    return layer->StartJob(layer->FadeJobFillAmount(Clamp01(target), duration, visible_loading_ui),
                           std::move(callback));
}

// Ends a running fade first, callback included, as a new fade would. It does not activate the
// layer.
void ServiceFade::SetAlpha(float target_alpha) {
    if (const Ref<ServiceFade> layer = TakeLayer()) layer->fade_group->alpha = Clamp01(target_alpha);
}

void ServiceFade::SceneTransition(bool open, Action callback, float fade_time) {
    FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
}

void ServiceFade::SetLoadingUI(bool shown) {
    if (const Ref<ServiceFade> layer = Instance())
        for (const Ref<SceneObject>& child : layer->children) child->SetActive(shown);
}

RoutineHandle ServiceFade::StartJob(Routine fade, Action callback) {
    const Ref<ServiceFade> self = this;
    FinishJob(); // a receiver may have started one since the layer was taken
    if (!self) return {};
    // Set before the start: a fade without duration gets to EndJob, which takes the callback,
    // while Routines::Start is still at work.
    _callback = std::move(callback);
    // Not `StartRoutine`: a fade also runs while the layer is inactive.
    const RoutineHandle job = Routines::Start(self, std::move(fade));
    if (!self || !job.IsRunning()) return {}; // its callback may have started the next fade already
    return _job = job;
}

Routine ServiceFade::FadeJob(float alpha, float duration) {
    const Ref<UiGroup> target = fade_group;
    if (duration <= 0) target->alpha = alpha;
    // The step is a constant speed: from 0.25 to 1 in 3 seconds, alpha gains 0.25 a second. The
    // exact comparison relies on MoveTowards landing on the target. Without a duration the two are
    // equal already, so the division by it is not reached.
    for (const float way = std::abs(alpha - target->alpha); target->alpha != alpha;) {
        target->alpha = MoveTowards(target->alpha, alpha, Clock::RealDelta() * way / duration);
        co_await NextFrame();
    }
    EndJob(alpha);
}

Routine ServiceFade::FadeJobFillAmount(float fill_amount, float duration, bool visible_loading_ui) {
    const Ref<Image> image = imageFillAmount;
    // With a duration of 2, the fill moves for one second and a covering one then holds for
    // another, while emptying to 0 ends after the first.
    const float half = duration / 2;
    if (duration <= 0) image->SetFillAmount(fill_amount);
    for (const float way = std::abs(fill_amount - image->FillAmount()); image->FillAmount() != fill_amount;) {
        image->SetFillAmount(MoveTowards(image->FillAmount(), fill_amount, Clock::RealDelta() * way / half));
        co_await NextFrame();
    }
    if (duration > 0 && visible_loading_ui && fill_amount > 0.5f) ShowLoadingUI();
    if (duration > 0 && fill_amount > 0) co_await RealSeconds(half);
    EndJob(fill_amount);
}

void ServiceFade::EndJob(float reached) {
    // The job and the callback are cleared before the callback runs. A fade started from there
    // then finds nothing to interrupt, and its own callback is not overwritten.
    _job = {};
    const Action callback = std::exchange(_callback, nullptr);
    if (reached < kGone) {
        fade_group->alpha = 0; // also after a fill, or the next alpha fade could start out covered
        Self()->SetActive(false);
        CallEventBecameFullyVisible();
    }
    callback();
}

void ServiceFade::FinishJob() {
    // The callback may start a fade of its own, which has to give way as well.
    for (const Ref<ServiceFade> self = this; self && _job;) {
        MOXDebugExtensions::Warning(MOXDebug::SceneLoader,
                                    "ServieFade ► The current dimming operation is interrupted to start a new one.");
        // The handle is emptied before the callback runs, so the loop goes round again only if
        // that callback started another fade. A stopped fade does not get to EndJob, so its end is
        // not announced to the receivers.
        std::exchange(_job, {}).Stop();
        Utils::Try("Service Fade Callback", std::exchange(_callback, nullptr));
    }
}

std::vector<ServiceFade::Receiver>& ServiceFade::fade_receivers() { return Lasting<std::vector<Receiver>>(); }

void ServiceFade::AddReceiver(const Receiver& receiver) {
    if (receiver && std::ranges::none_of(fade_receivers(), EqualTo(receiver))) fade_receivers().push_back(receiver);
}

void ServiceFade::RemoveReceiver(const Receiver& receiver) {
    if (!receiver) return;
    const auto found = std::ranges::find_if(fade_receivers(), EqualTo(receiver));
    if (found != fade_receivers().end()) fade_receivers().erase(found);
}

void ServiceFade::Tell(void (IFadeCallbackReceiver::*news)()) {
    // Goes through a copy, because a receiver may add or remove others while it is told. One
    // removed meanwhile is skipped, and one added meanwhile waits for the next news.
    for (const Receiver& receiver : std::vector(fade_receivers()))
        if (std::ranges::count(fade_receivers(), receiver) > 0) Utils::Try(kPlace, [&] { (*receiver.*news)(); });
}

} // namespace MOX
