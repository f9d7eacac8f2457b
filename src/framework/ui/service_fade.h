#pragma once

#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"
#include "framework/core/agent_object.h"

namespace MOX {

/// How a switch covers the screen: by an alpha fade, or, for the other two, by a radial fill.
enum class FadeType { Standard, FillAmount, Animation };

/// Hears the fade layer come and go.
class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;

    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
    /// Of receivers that are equal, only one is registered.
    virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }
};

/// The layer that covers the screen while scenes change. It moves in real time and outlasts every scene.
/// Its children are the loading indicator; the first of them carries the image of the radial fill.
class ServiceFade : public AgentObject<ServiceFade> {
public:
    using Receiver = std::shared_ptr<IFadeCallbackReceiver>;

    // A new fade cuts the running one short. Either way a callback runs once. A fade that is over at once gives no
    // handle; so does every fade when the layer's template is missing.

    /// Transparent black is the layer's own colour.
    static RoutineHandle FadeScreen(float target_alpha, float duration, Action callback,
                                    Color background_color = kClear);
    /// Fills or empties in half the duration; a covering fill then holds for the other half.
    static RoutineHandle FadeScreenFillAmount(float target, float duration, Action callback, bool visible_loading_ui);
    static void SetAlpha(float target_alpha);
    static void SceneTransition(bool open, Action callback, float fade_time);
    /// Does nothing: the layer fades no group but its own.
    static void SceneTransition(bool, const Action&, const Ref<UiGroup>&, float) {}

    static void ShowLoadingUI() { SetLoadingUI(true); }
    static void HideLoadingUI() { SetLoadingUI(false); }

    static void AddReceiver(const Receiver& receiver);
    static void RemoveReceiver(const Receiver& receiver);
    template <class T>
    static void RemoveReceiver() {
        std::erase_if(fade_receivers(), [](const Receiver& each) { return dynamic_cast<T*>(each.get()) != nullptr; });
    }
    template <class T>
    static std::shared_ptr<T> FindReceiver() {
        for (const Receiver& each : fade_receivers())
            if (auto found = std::dynamic_pointer_cast<T>(each)) return found;
        return nullptr;
    }
    static void CallEventBeganToGetDark() { Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark); }
    static void CallEventBecameFullyVisible() { Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible); }

    void WhenCreated() override;

private:
    static std::vector<Receiver>& fade_receivers();
    static void Tell(void (IFadeCallbackReceiver::*news)());
    static void SetLoadingUI(bool shown);
    /// The layer, made if need be, with no fade running; none without its template.
    static Ref<ServiceFade> TakeLayer();

    void FinishJob();
    RoutineHandle StartJob(Routine fade, Action callback);
    Routine FadeJob(float alpha, float duration);
    Routine FadeJobFillAmount(float fill_amount, float duration, bool visible_loading_ui);
    void EndJob(float reached);

    Ref<UiGroup> fade_group;
    std::vector<Ref<SceneObject>> children;
    Ref<Graphic> background;
    Ref<Image> imageFillAmount;
    Color default_color;

    /// The running fade, of either kind.
    RoutineHandle _job;
    Action _callback;
};

} // namespace MOX
