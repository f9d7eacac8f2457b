#pragma once

#include "engine/input/pointer_events.h"
#include "engine/render/particle_system.h"
#include "framework/hints/finger_tutorial.h"
#include "game/characters/client_placement.h"

namespace game {

class CapeController;
class InSalonPanelController;
class InSalonSceneController;

/// One look of the cape. It is chosen by its name.
class CapeSkin : public Asset {
public:
    /// Both on the stand and worn; its pivot is the collar.
    Ref<engine::Sprite> Sprite;

    void Describe(Fields& fields) override { fields("Sprite", Sprite); }
};

/// Opens a visit: brings in the cape in its chosen look, shows what to do with it, and dresses the client.
class CapeSkinController : public Component {
public:
    static Callback& onCapeDressed();

    /// Puts the cape on, which frees the tools.
    void ChangeTexture();
    /// A finger drags the cape to the client, again and again.
    void ShowFinger();
    /// Ends that. A child who has never left a visit is then shown the scissors.
    void NextFinger();
    /// The one on the client.
    Ref<SpriteRenderer> GetCapeSprite() const { return _capeSprite; }

    void Describe(Fields& fields) override;
    void WhenLoaded() override;
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void HangOnClient();
    /// While a chest of things to wear is open, the finger waits for it to close.
    void OnPanelShown(bool shown);
    void WaitForPanel();
    void FindTexture();
    void SlideIn();
    void TakeOff();

    /// The first is the default.
    std::vector<Ref<CapeSkin>> _capeList;
    std::size_t _capeIndex = 0;
    Ref<SpriteRenderer> _capeSprite, _capeOnTableSprite;
    Ref<CapeController> _capeController;
    Ref<SceneObject> _capeHidePos, _capeShowPos;
    /// Seconds from the one to the other.
    float _capeSpeedShow = 1;

    /// A client whose material shows an old texture has it replaced, in the material and by the texture of that index.
    std::vector<Ref<Texture>> _textureOldList, _textureNewList;
    std::vector<Ref<Material>> _materialList;
    std::optional<std::size_t> _textureIndex;

    Ref<InSalonSceneController> _inSalonSceneController;
    Ref<InSalonPanelController> _inSalonPanelController;
    Ref<RandomCharacterSelectionInSalon> _randomCharacter;
    Ref<SceneObject> _currentClient;

    Ref<SceneObject> _fingerCapeStartPosition, _cutFingerPosition;
    /// The scissors' hint ends on the first.
    std::vector<Ref<SceneObject>> _hairPos;
    MOX_Tutorials::FingerTutorial finger;
    /// Whether a chest is open, whether a step of the hint is under way, and whether it is hidden until the chest
    /// closes.
    bool _panelShown = false, _fingerRuns = false, _fingerWaits = false;
};

/// The cape that a child drags from its stand to the client.
class CapeController : public Component,
                       public PointerDownListener,
                       public DragListener,
                       public PointerUpListener,
                       public TriggerListener {
public:
    /// Whether it can be dragged.
    void SetStatus(bool status) { _canDrag = status; }

    void Describe(Fields& fields) override;
    void WhenCreated() override { _cape = _capeSkinController->GetCapeSprite(); }
    void WhenPointerDown(const PointerEvent&) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenPointerUp(const PointerEvent&) override;
    void WhenTriggerEntered(Collider& other) override;

private:
    bool CanBeTaken() const;

    /// Where it returns when it is let go.
    Ref<SceneObject> _beginPos;
    bool _canDrag = false;
    Ref<CapeSkinController> _capeSkinController;
    /// The worn one, which shows the way during a drag.
    Ref<SpriteRenderer> _cape;
    Tween _wiggle;
};

/// Where the cape hangs. When that is on, it celebrates and rolls out of the cabinets' way.
class CapeStand : public Component {
public:
    void Describe(Fields& fields) override { fields("_awayPos", _awayPos)("_sparkles", _sparkles); }
    void WhenCreated() override { CapeSkinController::onCapeDressed() += {this, &CapeStand::Leave}; }

private:
    void Leave();

    Ref<SceneObject> _awayPos;
    Ref<ParticleSystem> _sparkles;
};

/// Gives shared materials the listed textures, which they keep beyond the scene.
class ResetMaterials : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenCreated() override;

private:
    std::vector<Ref<Texture>> _textureNewList;
    std::vector<Ref<Material>> _materialList;
};

} // namespace game
