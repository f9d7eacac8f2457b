/*
 * Runs the paying game, in which play money is dragged onto a receiver until the price is reached.
 * DragableObj moves the item and remembers where it started, DropObjResiver decides whether to
 * take it, and PaySceneController holds the price and the sum. A drop has to be handled before the
 * end of the same drag: the receiver accepts only a held item, and its MarkTaken keeps
 * WhenDragEnds from sliding the item back.
 */
#include "game/journey/play_money.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace game {

void PaySceneController::Describe(Fields& fields) {
    fields("nextMoneyLayer", nextMoneyLayer)("prise", prise)("payed", payed);
    fields("currentValue", currentValue)("priseRand", priseRand);
    fields.Method("SetPrise", &PaySceneController::SetPrise);
}

void PaySceneController::WhenCreated() {
    if (!instance) instance = this;
    // A second controller in the scene finds the place taken and removes only itself, not its
    // object.
    if (instance.Get() != this) Destroy(this);
}

void PaySceneController::WhenStarted() {
    nextMoneyLayer = kFirstMoneyLayer;
    SetPrise();
}

void PaySceneController::SetPrise() {
    // The upper bound is exclusive, hence the + 1: prices run from 2 to 36.
    priseRand = Random::Range(kLowestPrise, kHighestPrise + 1);
    if (prise) prise->text = std::to_string(priseRand);
}

void PaySceneController::ChangePayed(int value) {
    currentValue += value;
    if (payed) payed->text = std::to_string(currentValue);
}

void MoneyController::Describe(Fields& fields) { fields("value", value); }

void DragableObj::Describe(Fields& fields) {
    fields("isCanDrag", isCanDrag);
    fields.Method("MoveBack", &DragableObj::MoveBack);
}

void DragableObj::WhenCreated() {
    isCanDrag = true;
    coll = GetComponent<Collider>();
}

void DragableObj::WhenDragBegins(const PointerEvent&) {
    if (!isCanDrag) return;
    // With its collider off, the item does not cover the receiver beneath the finger.
    if (coll) coll->SetEnabled(false);
    _taken = false;
    _held = true;
    itemBeginDragged = Self();
    if (const auto renderer = GetComponent<SpriteRenderer>())
        renderer->order =
            PaySceneController::Instance() ? PaySceneController::Instance()->nextMoneyLayer : kRestingLayer;
    startPosition = Self()->Position();
    startParent = Self()->Parent();
}

void DragableObj::WhenDragged(const PointerEvent& event) {
    if (!isCanDrag) return;
    const Vec3 finger = Camera::Main()->ScreenToWorld(event.position);
    const Vec3 at = Self()->Position();
    // Each drag event covers a tenth of the remaining way: from x = 0 towards a finger at 10, the
    // item goes to 1 and then to 1.9. Depth stays as it was.
    Self()->SetPosition(Vec3(glm::mix(Vec2(at), Vec2(finger), kFollowShare), at.z));
}

void DragableObj::WhenDragEnds(const PointerEvent&) {
    if (!isCanDrag) return;
    _held = false;
    // Another finger may be dragging an item of its own meanwhile.
    if (itemBeginDragged == Self()) itemBeginDragged = nullptr;
    // Placed by taps, an item may already lie on the receiver that takes it now: its parent does not change.
    if (_taken || Self()->Parent() != startParent) {
        // The next item dragged is drawn above the one just placed. A taken item also keeps its
        // collider off, so it stays put.
        if (const auto pay = PaySceneController::Instance()) ++pay->nextMoneyLayer;
        return;
    }
    if (coll) coll->SetEnabled(true);
    MoveBack();
}

void DragableObj::MoveBack() {
    // The time follows from the distance, which keeps the speed even: 6 units at speed 3 take 2
    // seconds.
    const float seconds = glm::distance(Self()->Position(), startPosition) / kReturnSpeed;
    MoveTo(Self(), startPosition, seconds).OnComplete(Action(this, [this] {
        if (coll) coll->SetEnabled(true);
        if (const auto renderer = GetComponent<SpriteRenderer>()) renderer->order = kRestingLayer;
    }));
}

void TapableObj::Describe(Fields&) {}

void TapableObj::WhenPointerDown(const PointerEvent&) {
    itemBeginTapable = Self();
    startPosition = Self()->LocalPosition();
    startParent = Self()->Parent();
}

Ref<SceneObject> DropObjResiver::HeldItem() const {
    const auto& children = Self()->Children();
    return children.empty() ? nullptr : children.front();
}

void DropObjResiver::WhenPointerDown(const PointerEvent&) {
    const Ref<SceneObject> item = TapableObj::itemBeginTapable;
    // A receiver that has a child takes no tapped item, though dropped money is still accepted.
    if (HeldItem() || !item) return;
    item->SetParent(Self(), Keep::World);
    item->SetLocalScale(Vec3(1, 1, 0));
}

void DropObjResiver::WhenDroppedOn(const PointerEvent& event) {
    // The item that this finger let go of, which is the one dragged last only while a single finger plays.
    const Ref<SceneObject> item = event.dragged;
    const Ref<DragableObj> dragged = item ? item->GetComponent<DragableObj>() : nullptr;
    const Ref<PaySceneController> pay = PaySceneController::Instance();
    if (!dragged || !dragged->IsHeld() || !pay) return;
    const Ref<MoneyController> money = item->GetComponent<MoneyController>();
    const int value = money ? money->value : 0;
    // With a price of 10 and 7 paid, a 3 is taken since 10 >= 10, but a 5 is refused since 10 <
    // 12.
    if ((money && money->IsPaid()) || !pay->IsItInRangeOfPrise(value)) return;
    item->SetParent(Self(), Keep::World);
    const Vec3 at = item->LocalPosition();
    // The item lands on a common row, and x is held between the edges: 3 becomes 2.05, while 1
    // stays 1.
    item->SetLocalPosition(Vec3(std::clamp(at.x, kLeftmost, kRightmost), kRow, at.z));
    item->SetLocalScale(Vec3(1, 1, 0));
    if (money) money->MarkPaid();
    dragged->MarkTaken();
    pay->ChangePayed(value);
}

} // namespace game
