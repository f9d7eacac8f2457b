/*
 * Builds six item panels from one `ItemPanel`, which differ only in a record of bar event, list
 * setter, list clearer and picture folders. At creation a panel collects its children and shares
 * the list with the scene controller; while enabled it listens for its bar button; at its start it
 * dresses the items in pictures for the client's gender. Deactivating it empties the shared list.
 */
#include "game/salon/item_panels.h"

#include "engine/assets/resources.h"
#include "game/salon/accessory_controller.h"
#include "game/salon/button_bar.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {

using Bar = InstrumentButtonsController;

// The girls' folder comes before the boys'. Both genders share one bar event and one list, so only
// the pictures tell them apart.
BantsHatsPanelController::BantsHatsPanelController()
    : ItemPanel({&Bar::buttonPressedBants, &ItemLists::SetCurrentButtonsBantsHats,
                 &ItemLists::ClearCurrentButtonsBantsHats, "Accessory/girls/bants", "Accessory/boys/shlaps"}) {}

BusiCravatsPanelController::BusiCravatsPanelController()
    : ItemPanel({&Bar::buttonPressedBusi, &ItemLists::SetCurrentButtonsBusiCravats,
                 &ItemLists::ClearCurrentButtonsBusiCravats, "Accessory/girls/busi", "Accessory/boys/cravats"}) {}

GlassesPanelController::GlassesPanelController()
    : ItemPanel({&Bar::buttonPressedGlasses, &ItemLists::SetCurrentButtonsGlasses,
                 &ItemLists::ClearCurrentButtonsGlasses, "Accessory/girls/glasses", "Accessory/boys/glasses"}) {}

DressPersController::DressPersController()
    : ItemPanel({&Bar::buttonPressedDress, &ItemLists::SetCurrentButtonsDress, &ItemLists::ClearCurrentButtonsDress,
                 "Accessory/girls/dress", "Accessory/boys/dress"}) {}

ShooseController::ShooseController()
    : ItemPanel({&Bar::buttonPressedShoose, &ItemLists::SetCurrentButtonsShoose, &ItemLists::ClearCurrentButtonsShoose,
                 "Accessory/girls/shoose", "Accessory/boys/shoose"}) {}

// Names no folders, so `WhenStarted` leaves its items as they are.
TrousesController::TrousesController()
    : ItemPanel(
          {&Bar::buttonPressedTrouses, &ItemLists::SetCurrentButtonsTrouses, &ItemLists::ClearCurrentButtonsTrouses}) {}

// Empties the list before the base class does its part, which also forgets the item being dragged.
void ItemPanel::Deactivate() {
    (*InSalonSceneController::Instance().*_kind.clear)();
    APanelController::Deactivate();
}

void ItemPanel::Describe(Fields& fields) {
    APanelController::Describe(fields);
    fields("childHolder", childHolder);
}

// The children are gathered once, into the vector that is then shared, so an item added to the
// holder later is not in the list. The scene controller has to exist by now.
void ItemPanel::WhenCreated() {
    *_items = childHolder->Children();
    (*InSalonSceneController::Instance().*_kind.set)(_items);
}

void ItemPanel::WhenEnabled() {
    APanelController::WhenEnabled();
    // Matched by the removal in `WhenDisabled`; without it, each enabling would add one more call
    // of `ShowPanel` for a single press.
    _kind.barEvent() += {this, &APanelController::ShowPanel};
}

void ItemPanel::WhenDisabled() {
    APanelController::WhenDisabled();
    _kind.barEvent() -= {this, &APanelController::ShowPanel};
}

void ItemPanel::WhenStarted() {
    // Read once, so the panel keeps its pictures even if the gender changes afterwards.
    const bool forGirl = InSalonSceneController::Instance()->clientGender == Gender::female;
    const std::string_view folder = forGirl ? _kind.girlsFolder : _kind.boysFolder;
    if (folder.empty()) return;
    const std::vector<Ref<Sprite>> pictures = Resources::LoadAll<Sprite>(folder);
    for (std::size_t i = 0; i < _items->size(); ++i) {
        // Each child of the holder needs an `AccessoryController`, since the result is used
        // unchecked.
        const Ref<AccessoryController> item = (*_items)[i]->GetComponent<AccessoryController>();
        // Items and pictures are paired by index. With 10 items and 7 pictures, items 0 to 6 get
        // one and 7 to 9 are hidden, though they stay in the list; surplus pictures are not used.
        if (i >= pictures.size()) {
            item->Self()->SetActive(false);
            continue;
        }
        item->SetChildImg(pictures[i]);
        item->buy ? item->Buy() : item->BuyYes();
    }
}

} // namespace game
