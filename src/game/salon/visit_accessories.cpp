// How things to wear are dragged from their panels onto the client, and taken off again.

#include <utility>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_controller_base.h"
#include "game/dressing/clothes.h"
#include "game/salon/accessory_controller.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {

namespace {

/// The client's places for things to wear, and what is worn there, lie on this layer.
constexpr LayerMask kWornLayer = MaskOf(10);
/// Of the tweens that a pick or a take-off cancels.
constexpr int kAccessoryTweenId = 2;
/// How far a finger that pressed on something worn moves before it has taken it off, in world units.
constexpr float kTakeOffReach = 0.25f;
constexpr std::string_view kWornSound = "Ramka";
constexpr Color kShadowColor{0, 0, 0, 0.23f};

// A missing sprite gives an empty name, so callers can compare names without a null check.
std::string_view SpriteName(const Ref<Sprite>& sprite) { return sprite ? std::string_view(sprite->Name()) : ""; }

void PlayWornSound() { MOX::AudioControllerBase::PlayVoice(kWornSound, 1, false); }

Ref<AccessoryController> ItemOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<AccessoryController>() : nullptr;
}

// Looks at the first touch alone; without touches the answer is no.
bool FirstTouchIsOverInterface() {
    const auto touches = Input::Touches();
    return !touches.empty() && PointerEvents::IsOverInterface(touches.front().id);
}

} // namespace

// Built anew from the current client, so the list does not keep anchors from an earlier one.
// Inactive boxes are included, so places that are switched off at this moment are found too.
void InSalonSceneController::CollectAnchors() {
    allTagsAccesory.clear();
    for (const Ref<BoxCollider>& box : client->Self()->GetComponentsInChildren<BoxCollider>(Inactive::Include))
        allTagsAccesory.push_back(box);
}

// Starts carrying an item from a panel. It does nothing if the item's child is not active, as when
// the item is already out of its cell. From here `standAccessory` marks a carry that
// ReleaseAccessories has to settle, and `startButton` names the cell to return to.
void InSalonSceneController::SetAccesorySprite(const Ref<SceneObject>& dragableAccessory) {
    const Ref<AccessoryController> item = ItemOf(dragableAccessory);
    if (!item || !item->IsChildActive() || !currentAccessory) return;
    backAccessory = false;
    standAccessory = true;
    Tweens::KillById(kAccessoryTweenId);
    currentAccessoryTag = dragableAccessory->tag;
    // Moves the circle to the anchor of the item's kind; if several have the tag, the last one in
    // the list decides.
    for (const Ref<Collider>& anchor : allTagsAccesory)
        if (anchor && anchor->Self()->tag == currentAccessoryTag)
            if (circleTutorial) circleTutorial->Self()->SetPosition(anchor->Self()->Position());
    startButton = dragableAccessory;
    startAccessoryPos = item->GetStartPos();
    currentAccessory->Self()->SetPosition(startAccessoryPos);
    currentAccessory->Self()->SetLocalScale(Vec3(1));
    // The item's first child must exist and have an Image, whose sprite is the one later matched
    // by name with the client's things.
    currentAccessory->sprite = dragableAccessory->Child(0)->GetComponent<Image>()->sprite;
    // While it is carried it is not in its cell; every way back shows it there again.
    item->DeactivateButton();
}

// Takes a worn thing off: the worn object is hidden and the carried picture appears in its place
// with the same sprite. The flags are set the other way round from a pick, so the release ends in
// BackAccessoryInPanelBack.
void InSalonSceneController::SetAccesorySpriteBack() {
    if (!MyAccessory || !MyAccessory->IsActive() || !currentAccessory) return;
    backAccessory = true;
    standAccessory = false;
    Tweens::KillById(kAccessoryTweenId);
    currentAccessoryTag = MyAccessory->tag;
    currentAccessory->sprite = MyAccessory->GetComponent<SpriteRenderer>()->sprite;
    MyAccessory->SetActive(false);
    currentAccessory->Self()->SetPosition(MyAccessory->Position());
    currentAccessory->Self()->SetLocalScale(Vec3(1));
    currentAccessory->SetEnabled(true);
    // The shadow belongs to the worn thing and goes with it.
    DestroyShadow(currentAccessoryTag);
}

void InSalonSceneController::HideAccesory() {
    if (currentAccessory) currentAccessory->SetEnabled(false);
    if (circleTutorial) circleTutorial->SetEnabled(false);
}

// The accessory half of the frame step.
void InSalonSceneController::PressOnAccessories() {
    const Vec2 point(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
    if (Input::WentDown()) {
        // A new press forgets the last one, also when it lands on the interface or on nothing.
        _pressedOnWorn = false;
        if (FirstTouchIsOverInterface()) return;
        const auto found = Physics::AtPoint(point, kWornLayer);
        if (found.empty()) return;
        MyAccessory = nullptr;
        // The collider is the place and its children are the things that can be worn there, so the
        // first active child is what the client wears.
        for (const Ref<SceneObject>& child : found.front()->Self()->Children())
            if (child->IsActive()) {
                MyAccessory = child;
                break;
            }
        _pressedOnWorn = bool(MyAccessory);
        _pressPoint = point;
    } else if (Input::IsHeld() && _pressedOnWorn && glm::distance(point, _pressPoint) > kTakeOffReach) {
        // Cleared before the call, so that one press takes the thing off once and the release does
        // not do it again. With a reach of 0.25, a move of 0.2 units is still a tap and one of 0.3
        // takes it off.
        _pressedOnWorn = false;
        SetAccesorySpriteBack();
    }
}

// Settles a carry in the frame in which the finger lifts. An item from a panel is put on if an
// anchor of its kind lies under the finger and goes back to its cell otherwise; a thing taken off
// goes back to its panel.
void InSalonSceneController::ReleaseAccessories() {
    if (!Input::WentUp()) return;
    // A tap on a worn thing takes it off as a drag away does, and it goes back to its cell.
    if (std::exchange(_pressedOnWorn, false)) SetAccesorySpriteBack();
    if (standAccessory) {
        const std::string kind = currentAccessoryTag;
        const auto found = Physics::AtPoint(Vec2(Camera::Main()->ScreenToWorld(Input::PointerPosition())), kWornLayer);
        if (found.empty()) {
            startButton ? BackAccessoryInPanelStand(kind) : HideAccesory();
        } else {
            for (const Ref<Collider>& anchor : found) {
                if (anchor->Self()->tag != kind) continue;
                // What is worn comes off before the new thing goes on. The other way round, the
                // new thing would be hidden at once and its item sent back to the cell.
                CheckAccessoryInPers(kind);
                // Also false for shoes, dresses and trousers, whose item returns to its cell even
                // when the client has put them on.
                if (!SetAccessoryInEmptPers(kind)) {
                    BackAccessoryInPanelStand(kind);
                    break;
                }
            }
            // Still set if no anchor under the finger was of the item's kind, as when glasses are
            // dropped where beads go.
            if (startButton) BackAccessoryInPanelStand(kind);
        }
    }
    // Set by a take-off, whether during the drag or by the tap handled above.
    if (backAccessory) BackAccessoryInPanelBack(currentAccessoryTag);
}

ItemLists::List& InSalonSceneController::ListOf(std::string_view tagAccessory) {
    static ItemLists::List none;
    // Renewed at each call, so an unknown tag gets an empty list that callers can walk through
    // without a check.
    none = ItemLists::NewList();
    if (tagAccessory == "Busi") return buttonsBusiCravats;
    if (tagAccessory == "Bant") return buttonsBantsHats;
    if (tagAccessory == "Glasses") return buttonsGlasses;
    if (tagAccessory == "Shoose") return buttonsShoose;
    if (tagAccessory == "Dress") return buttonsDress;
    if (tagAccessory == "Trouses") return buttonsTrouses;
    return none;
}

namespace {

// Things worn as objects of their own have a list here. Null stands for other tags, among them the
// clothes that go on through the slots of `anim`, and callers choose their path by it.
std::vector<Ref<SceneObject>>* WornOf(AHaracterController& client, std::string_view tagAccessory) {
    if (tagAccessory == "Busi") return &client.KravatsBusi;
    if (tagAccessory == "Bant") return &client.HatsBants;
    if (tagAccessory == "Glasses") return &client.Glasses;
    return nullptr;
}

} // namespace

// Clears the place for a new thing: hides what is worn under this tag and returns its item to the
// cell. The current list is set first, for clothes too, although nothing more happens to them
// here.
void InSalonSceneController::CheckAccessoryInPers(std::string_view tagAccessory) {
    currentListOfAccessory = ListOf(tagAccessory);
    const auto* worn = WornOf(*client, tagAccessory);
    if (!worn) return;
    for (const Ref<SceneObject>& object : *worn) {
        if (object->tag != tagAccessory || !object->IsActive()) continue;
        object->SetActive(false);
        // `standIn` marks the item whose thing is on the client, so it is found without comparing
        // pictures.
        for (const Ref<SceneObject>& button : *currentListOfAccessory)
            if (const Ref<AccessoryController> item = ItemOf(button); item && item->standIn) {
                item->standIn = false;
                item->ActivateButton();
            }
    }
}

// Puts the carried thing on and returns true only if the client has an object with the same tag
// and sprite name. That object exists already and is merely switched on. Clothes go through the
// Add methods instead, by the name of the sprite in `acsImage`.
bool InSalonSceneController::SetAccessoryInEmptPers(std::string_view tagAccessory) {
    const std::string_view imageName = acsImage ? SpriteName(acsImage->sprite) : "";
    const auto* worn = WornOf(*client, tagAccessory);
    if (worn)
        PlayWornSound();
    else if (tagAccessory == "Shoose")
        AddShose(imageName);
    else if (tagAccessory == "Dress")
        AddDress(imageName);
    else if (tagAccessory == "Trouses")
        AddTrouses(imageName);
    if (!worn) return false;
    for (const Ref<SceneObject>& object : *worn) {
        const Ref<SpriteRenderer> picture = object->GetComponent<SpriteRenderer>();
        if (object->tag != tagAccessory || !picture ||
            SpriteName(picture->sprite) != SpriteName(currentAccessory->sprite))
            continue;
        object->SetActive(true);
        if (const Ref<AccessoryController> item = ItemOf(startButton)) {
            item->standIn = true;
            // Emptied so that ReleaseAccessories does not send back an item that is now worn.
            startButton = nullptr;
        }
        // The old shadow goes first, because CreateShadow overwrites the reference by which it
        // could be destroyed.
        DestroyShadow(tagAccessory);
        CreateShadow(tagAccessory, object);
        HideAccesory();
        standAccessory = false;
        return true;
    }
    return false;
}

// Clothes that the client's skin lacks stay off, and the item goes back all the same.
void InSalonSceneController::AddShose(std::string_view imageName) {
    static constexpr std::array<std::string_view, 2> kSlots{"ShoesL", "ShoesR"};
    // Both slots get the same image name, and the sound plays only if PutOn reports success.
    if (anim && PutOn(*anim, kSlots, imageName)) PlayWornSound();
}

void InSalonSceneController::AddDress(std::string_view imageName) {
    static constexpr std::array<std::string_view, 1> kSlots{"Body"};
    if (anim && PutOn(*anim, kSlots, imageName)) PlayWornSound();
}

void InSalonSceneController::AddTrouses(std::string_view imageName) {
    static constexpr std::array<std::string_view, 2> kSlots{"trousersL", "trousersR"};
    if (anim && PutOn(*anim, kSlots, imageName)) PlayWornSound();
}

// Returns the carried item to its cell. Which one it is follows from its state: neither worn nor
// shown in its cell.
void InSalonSceneController::BackAccessoryInPanelStand(std::string_view tagAccessory) {
    HideAccesory();
    for (const Ref<SceneObject>& button : *ListOf(tagAccessory)) {
        const Ref<AccessoryController> item = ItemOf(button);
        // Passing over worn items keeps a failed drop from undoing what the client has on.
        if (!item || item->standIn || item->IsChildActive()) continue;
        startButton = nullptr;
        item->standIn = false;
        item->ActivateButton();
        standAccessory = false;
    }
}

// Counterpart for things taken off. Here the worn item is the one wanted, so `standIn` selects it
// instead of sparing it.
void InSalonSceneController::BackAccessoryInPanelBack(std::string_view tagAccessory) {
    HideAccesory();
    for (const Ref<SceneObject>& button : *ListOf(tagAccessory)) {
        const Ref<AccessoryController> item = ItemOf(button);
        // Passes over only those items that are not worn and are shown in their cell.
        if (!item || !(item->standIn || !item->IsChildActive())) continue;
        startButton = nullptr;
        item->standIn = false;
        item->ActivateButton();
        standAccessory = false;
    }
}

// Gives the place where the shadow of a kind is kept, so that callers can replace it. Null means
// that the kind has no shadow.
Ref<SceneObject>* InSalonSceneController::ShadowOf(std::string_view tagAccessory) {
    if (tagAccessory == "Busi") return &shadowBusi;
    if (tagAccessory == "Bant") return &shadowBant;
    if (tagAccessory == "Glasses") return &shadowGlasses;
    return nullptr;
}

// Makes a faint dark copy of the worn picture as its child, a little offset, so it moves and hides
// with it. The parent must have a SpriteRenderer, which is read without a check.
void InSalonSceneController::CreateShadow(std::string_view tagAccessory, const Ref<SceneObject>& parent) {
    Ref<SceneObject>* kept = ShadowOf(tagAccessory);
    if (!kept) return;
    const Ref<SpriteRenderer> worn = parent->GetComponent<SpriteRenderer>();
    *kept = SceneObject::Create("Shadow", parent);
    (*kept)->SetLocalPosition(tagAccessory == "Bant" ? Vec3(0.1f, -0.3f, 0) : Vec3(0.04f, -0.1f, 0));
    (*kept)->SetLocalScale(Vec3(1));
    const Ref<SpriteRenderer> shadow = (*kept)->AddComponent<SpriteRenderer>();
    shadow->flipX = worn->flipX;
    shadow->sprite = worn->sprite;
    // One step behind the worn picture, so that only the offset edge shows.
    shadow->order = worn->order - 1;
    shadow->color = kShadowColor;
}

void InSalonSceneController::DestroyShadow(std::string_view tagAccessory) {
    // Does nothing for a kind without a shadow or when none is there, so it can be called before
    // every change.
    if (Ref<SceneObject>* kept = ShadowOf(tagAccessory); kept && *kept) {
        DestroyImmediate(*kept);
        *kept = nullptr;
    }
}

} // namespace game
