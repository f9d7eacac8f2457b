#pragma once

#include "engine/input/pointer_events.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace game {

using namespace engine;

/// An item's button on a panel. Its first two children picture the item; the third is its lock.
/// Pressed, an unlocked item goes to the visit, which lets the child drag it onto the client.
class AccessoryController : public Component, public PointerDownListener, public PointerUpListener {
public:
    /// Worn by the client in the salon.
    bool standIn = false;
    /// It is locked.
    bool buy = false;
    /// The item's number, from which its stored key is made.
    int indexOfElement = 0;
    /// Where a drag of it starts.
    Ref<SceneObject> startPos;

    void SetChildImg(const Ref<Sprite>& sprite);
    /// Shows the lock, and unlocks it at once unless it is locked.
    void Buy();
    /// Unlocks it.
    void BuyYes();
    /// Shows both pictures.
    void ActivateButton();
    void DeactivateButton();
    /// Both pictures are shown.
    bool IsChildActive() const;
    /// In canvas units, square.
    void SetSizeImg(float n);
    Vec3 GetStartPos() const { return startPos->Position(); }
    void SetStartPos(Vec3 position) { startPos->SetPosition(position); }

    void WhenPointerDown(const PointerEvent& event) override;
    void WhenPointerUp(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void WhenCreated() override;

private:
    /// Hands the item to the visit.
    void Give() const;

    Ref<SceneObject> child1, child2, child3;
    /// Where the finger was, in the world, when it pressed and when it lifted.
    Vec3 mouseStar{0}, mouseEnd{0};
};

/// Where the finger is in the world.
Vec3 PointerInWorld(Vec2 screenPoint);

} // namespace game
