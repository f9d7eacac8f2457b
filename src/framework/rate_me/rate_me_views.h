#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/safe_event.h"
#include "framework/ui/ordered_views.h"

namespace RateMePlugin {

using namespace engine;
using MOX::SafeEvent;

/// The shade behind the dialogue. It fades in, speaks the voice line, and yields to any overlay above it.
class PanelScript : public Component, public MOX::IOrderedView {
public:
    static constexpr float target_alpha = 0.39215687f;
    /// Seconds of game time to fade in.
    static constexpr float fadeSeconds = 1;

    int order = 0;
    Ref<Image> background;

    void OnVisibilityChanged(bool visible) override;
    void Describe(Fields& fields) override { fields("order", order); }
    void WhenCreated() override { background = GetComponent<Image>(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// One of the stars. Stars to the left of a pressed one light with it; the others dim.
class StarScript : public Component, public PointerDownListener {
public:
    /// Whether choosing it is a good rating.
    bool positive = false;
    Ref<Image> starImage;

    /// The verdict of the pressed star, and its x in the world.
    static SafeEvent<Handler<bool, float>>& OnStarClicked();

    /// Lights it, or dims it.
    virtual void SetActive(bool active);
    virtual void OnPointerDown(const PointerEvent& eventData);

    void Describe(Fields& fields) override { fields("positive", positive); }
    void WhenCreated() override { starImage = GetComponent<Image>(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenPointerDown(const PointerEvent& event) override { OnPointerDown(event); }

private:
    void OnStarPressed(bool positive, float xOffset);
};

/// Sends the rating. Unless it ignores the stars, it waits, still, until one is chosen.
class RateButtonScript : public Component {
public:
    bool ignoreStars = false;
    /// Switched on once a star is chosen, if given.
    Ref<Animator> animator;
    Ref<Button> btn;

    static SafeEvent<Handler<>>& OnRateClicked();

    void Describe(Fields& fields) override { fields("ignoreStars", ignoreStars)("animator", animator); }
    void WhenCreated() override { btn = GetComponent<Button>(); }
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnStarChosen(bool positive, float xOffset);
    void OnClicked();
};

/// Closes the dialogue; the back key does the same while it is enabled.
class CloseButton : public Component, public ClickListener {
public:
    static SafeEvent<Handler<>>& OnClose();

    void Close();

    void Describe(Fields& fields) override { fields.Method("Close", &CloseButton::Close); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenClicked(const PointerEvent& /*event*/) override { Close(); }

private:
    void OnKey(Key key);
};

/// Shows the dialogue's words in the current language.
class TextScript : public Component {
public:
    std::string localizationKey{"mox_rateme_dialogue"};

    void Describe(Fields& fields) override { fields("localizationKey", localizationKey); }
    void WhenEnabled() override;
};

} // namespace RateMePlugin
