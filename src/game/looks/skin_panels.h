#pragma once

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/common/vocabulary.h"
#include "game/salon/skin_object.h"

namespace game {

class InSalonInstrumentSkinsController;
class SkinParentController;

/// The side of the screen that a panel of looks slides in from.
enum class SidePanel { None, Left, Right };

/// A tool in the case. Its picture's object is named like the tool, which is the key of the tool's chosen look; a tap
/// slides in the panel of its other looks.
class InstrumentSkinController : public Component {
public:
    static Callback& OnChangeSkin();
    static Callback& OnResetRightPanel();
    static Callback& OnResetLeftPanel();

    void ShowSkinPanel();
    /// Wears and stores the look, and sends the panel away.
    void ChangeSkin(const Ref<SkinObject>& tempSkin);
    /// The panel slides back to where it waits.
    void ResetPanels();
    /// Offers every look but the one worn, in order.
    void UpdateSkinList();
    void ChangeAlpha(float percent);

    const Ref<SkinObject>& NowSkin() const { return _nowSkin; }
    const std::string& Key() const { return _sprite->Self()->Name(); }
    /// The tool's own picture in its pocket.
    Ref<SceneObject> Picture() const { return _sprite ? _sprite->Self() : Ref<SceneObject>{}; }

    void Describe(Fields& fields) override;
    void WhenLoaded() override;
    void WhenCreated() override;

private:
    void ShowLook();
    void Slide(const Ref<SceneObject>& to);

    /// The first is the default.
    std::vector<Ref<SkinObject>> _skinList;
    Ref<SkinParentController> _skinParent;
    Ref<InSalonInstrumentSkinsController> _controller;
    /// Optional.
    Ref<Image> _spriteLine;
    Ref<Image> _sprite;
    Ref<SceneObject> _startPos, _endPos;
    /// Dimmed while a panel covers the tool.
    std::vector<Ref<Image>> _fadeImage;
    Ref<SkinObject> _nowSkin;
};

/// One cell of a panel: a look of the tool whose panel is out, open to choose or waiting to be bought.
class ChooseInstrumentSkin : public Component {
public:
    /// `access` opens the cell whatever the look costs.
    void SetInstrument(const Ref<SkinParentController>& skinParent, const Ref<InstrumentSkinController>& instrument,
                       const Ref<SkinObject>& skinObj, bool access);
    /// Buys the look if it must, then wears it and flies it into the case.
    void ChooseSkin();

    bool IsOpen() const { return _buyed; }
    const Ref<SkinObject>& Skin() const { return _skin; }
    const Ref<InstrumentSkinController>& Instrument() const { return _nowInstrument; }

    void Describe(Fields& fields) override;

private:
    bool Buy();

    Ref<InstrumentSkinController> _nowInstrument;
    Ref<SkinParentController> _skinParent;
    Ref<SkinObject> _skin;
    bool _buyed = false;
    /// The price badge; its text shows the price.
    Ref<SceneObject> _coinObj;
    Ref<Image> _sprite;
};

/// A side panel of cells. It dims the tools that it covers, and flies a chosen look into the case.
class SkinParentController : public Component {
public:
    static constexpr float kDefaultFlightSeconds = 0.7f;

    SidePanel sidePanel = SidePanel::None;

    /// Cell `i` offers that look; the first cell is always open.
    void SetChildInstrument(std::size_t i, const Ref<InstrumentSkinController>& instrument,
                            const Ref<SkinObject>& skinObj);
    /// Cells from `first` on offer nothing and are hidden.
    void HideChildrenFrom(std::size_t first);
    /// From where `position` stands, by way of the flight point, into the case; a panel without a case lands the look
    /// on its own tool, and sparkles there. Tools and cells are out of play meanwhile.
    void InstrumentToCase(const Ref<SkinObject>& skin, const Ref<SceneObject>& position);
    bool IsFlying() const { return _moveTween.IsActive(); }

    void DisableInstrument(const std::vector<Ref<InstrumentSkinController>>& list);
    void EnableInstrumentThree(const std::vector<Ref<InstrumentSkinController>>& list);
    void EnableInstrumentAll();
    void DisableInstrumentLeft();
    void DisableInstrumentRight();

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Vec3 LandingFor(const Ref<SceneObject>& cell) const;
    void Land(bool withSparkle);
    static void SetInteractable(const std::vector<Ref<Button>>& buttons, bool interactable);

    std::vector<Ref<ChooseInstrumentSkin>> _childList;
    /// The flying picture.
    Ref<Image> _instrument;
    /// Optional.
    Ref<Body> _rb;
    /// Optional.
    Ref<SceneObject> _case;
    std::vector<Ref<InstrumentSkinController>> _leftSide, _rightSide;
    /// Optional.
    Ref<ParticleSystem> _blick, _particle;
    Ref<SceneObject> _pointFlight;
    std::vector<Ref<Button>> _instrumentButtons, _childButtons;
    Tween _moveTween;
    float _duration = kDefaultFlightSeconds;
    /// Where the running flight ends.
    Vec3 _landing{0};
};

} // namespace game
