#pragma once

#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"

namespace game {

using namespace engine;

/// Keeps the price of the paying game and the sum paid so far. The first one created serves the scene.
class PaySceneController : public Component {
public:
    /// The sorting order of the next item that is dragged.
    int nextMoneyLayer = 4;
    Ref<Text> prise, payed;
    int currentValue = 0;
    int priseRand = 0;

    static Ref<PaySceneController> Instance() { return instance; }

    /// Whether that much more leaves the price paid at most in full.
    bool IsItInRangeOfPrise(int value) const { return priseRand >= value + currentValue; }
    void ChangePayed(int value);
    void SetPrise();

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenStarted() override;

private:
    static constexpr int kFirstMoneyLayer = 4, kLowestPrise = 2, kHighestPrise = 36;
    static inline Ref<PaySceneController> instance;
};

/// What a coin or a note of play money is worth.
class MoneyController : public Component {
public:
    int value = 1;

    /// Whether a receiver has counted it already: the same money never pays twice.
    bool IsPaid() const { return _paid; }
    void MarkPaid() { _paid = true; }

    void Describe(Fields& fields) override;

private:
    bool _paid = false;
};

/// An item that the finger drags towards a receiver, and that slides back where it came from if none takes it.
class DragableObj : public Component, public DragBeginListener, public DragListener, public DragEndListener {
public:
    static inline Ref<SceneObject> itemBeginDragged;

    Vec3 startPosition{0};
    bool isCanDrag = true;
    Ref<Collider> coll;
    Ref<SceneObject> startParent;

    void MoveBack();
    /// Told by the receiver that took the item during this drag, even one that already held it.
    void MarkTaken() { _taken = true; }
    /// Whether a finger is dragging it now.
    bool IsHeld() const { return _held; }

    void WhenDragBegins(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnds(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void WhenCreated() override;

private:
    static constexpr float kFollowShare = 0.1f, kReturnSpeed = 3;
    static constexpr int kRestingLayer = 4;
    bool _taken = false, _held = false;
};

/// An item that is placed by a tap on it and then a tap on a receiver.
class TapableObj : public Component, public PointerDownListener {
public:
    static inline Ref<SceneObject> itemBeginTapable;

    Vec3 startPosition{0};
    Ref<SceneObject> startParent;

    void WhenPointerDown(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
};

/// Takes dropped money that does not pay more than the price, and a tapped item while it holds none.
class DropObjResiver : public Component, public PointerDownListener, public DropListener {
public:
    /// The object of its first child, if any.
    Ref<SceneObject> HeldItem() const;

    void WhenPointerDown(const PointerEvent& event) override;
    void WhenDroppedOn(const PointerEvent& event) override;

private:
    static constexpr float kLeftmost = -1.85f, kRightmost = 2.05f, kRow = 0.2f;
};

/// Marks the plate that money is paid onto.
class PlateDropController : public Component {};

} // namespace game
