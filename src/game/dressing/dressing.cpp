/*
 * Sells the items of the dressing scene and puts them on the client. At start the price lock reads
 * an item's stored state; a tap on it spends coins, stores the purchase and tells the item's
 * AccessoryController. A click on an item that is no longer locked passes its type and sprite to
 * ClientDressHandler, which swaps a skeleton attachment or switches on one of the client's
 * accessory objects, then adds sparkle, sound and, for some types, a clip with a reaction. The
 * sprite's name links an item to its garment, so the two must match.
 */
#include "game/dressing/dressing.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/settings_store.h"
#include "framework/audio/audio_controller_base.h"
#include "game/common/coins_controller.h"
#include "game/common/main_game_controller.h"
#include "game/dressing/clothes.h"
#include "game/salon/accessory_controller.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {

namespace {

/// A boy's items are stored apart from a girl's of the same number.
constexpr int kBoysKeys = 2000;
/// A finger that moves up or down this far, or farther, has swiped over the item, not tapped it.
constexpr float kSwipeReach = 0.2f;
constexpr std::string_view kIdle = "Idle3";

void PlayWornSound() { MOX::AudioControllerBase::PlayVoice("Ramka", 1, false); }

} // namespace

// The price lock

std::string ChackBlockerElements::KeyOf(int indexOfElement, Gender gender) {
    // Item 12 is stored as Accessory12 for a girl and Accessory2012 for a boy, so item numbers
    // must stay below 2000 to keep the two apart.
    return fmt::format("Accessory{}", gender == Gender::male ? indexOfElement + kBoysKeys : indexOfElement);
}

void ChackBlockerElements::Describe(Fields& fields) {
    fields("accessory", accessory)("needBuy", needBuy)("coastDress", coastDress);
    fields("index", index)("mouseDown", mouseDown)("pref", pref);
}

void ChackBlockerElements::WhenStarted() {
    buyImage = Self()->Child(2)->GetComponent<Image>();
    if (!accessory) accessory = GetComponent<AccessoryController>();
    const Gender gender = InSalonSceneController::Instance()->clientGender;
    // The offset goes in here once, so that TryToBuy can build from this number the same key that
    // KeyOf gives.
    index = gender == Gender::male ? accessory->indexOfElement + kBoysKeys : accessory->indexOfElement;
    if (!needBuy) {
        ShowLock(false);
        accessory->buy = false;
        return;
    }
    const std::string key = KeyOf(accessory->indexOfElement, gender);
    // A missing key counts as 0, not bought. 1 means bought; another number leaves the lock image
    // and the flags as they were.
    pref = SettingsStore::Has(key) ? SettingsStore::GetInt(key) : 0;
    if (pref == 1) {
        ShowLock(false);
        needBuy = false;
        accessory->buy = false;
    } else if (pref == 0) {
        ShowLock(true);
    }
}

void ChackBlockerElements::ShowLock(bool shown) const { buyImage->Self()->SetActive(shown); }

void ChackBlockerElements::WhenPointerDown(const PointerEvent& event) {
    startPointerPosition = PointerInWorld(event.position);
    mouseDown = true;
}

void ChackBlockerElements::WhenPointerUp(const PointerEvent& event) {
    // The press flag is cleared only when the pointer really went up, and a release without a
    // press on this item is ignored.
    if (!Input::WentUp() || !std::exchange(mouseDown, false)) return;
    const float rise = PointerInWorld(event.position).y - startPointerPosition.y;
    // Only height counts: from 1.0 to 1.15 is a tap, from 1.0 to 1.3 a swipe, and sideways
    // movement isn't measured.
    if (std::abs(rise) < kSwipeReach)
        TryToBuy();
    else
        Log::Info("It's only swipe");
}

// The key is written before the coins are taken, so that the save which takes them keeps it too: a game killed at any
// moment has either kept its coins and the lock, or paid and kept the thing.
void ChackBlockerElements::TryToBuy() {
    if (!needBuy) return;
    Log::Info("Decrement ELEMENTS");
    const Ref<CoinsController> coins = CoinsController::Instaince;
    if (!coins) return;
    const std::string key = fmt::format("Accessory{}", index);
    const bool known = SettingsStore::Has(key);
    const int before = known ? SettingsStore::GetInt(key) : 0;
    SettingsStore::SetInt(key, 1);
    if (!coins->DecrementCoins(coastDress)) {
        // The coins were refused: the former value returns, or the key goes, so that Has answers
        // as it did before the try.
        known ? SettingsStore::SetInt(key, before) : SettingsStore::Remove(key);
        return;
    }
    accessory->BuyYes();
    // From now on TryToBuy returns at its first line, so a second tap can't charge again.
    needBuy = false;
}

// Dressing the client

void ClientDressHandler::Describe(Fields& fields) {
    fields("_reactionsHandler", _reactionsHandler)("_fairyDust", _fairyDust);
}

void ClientDressHandler::WhenCreated() {
    if (!TakeSlot()) return;
    client = MainGameController::Instance()->finishedClient;
    // The skeleton and the handlers stay empty then; SetDressOnClient checks the client first, so
    // none of them is used.
    if (!client) return Log::Warning("No client to dress");
    client->Self()->SetActive(true);
    anim = client->GetSkeleton();
    anim->Play(kIdle, /*loop=*/true);
    busiHandler = client->GetBusi();
    glassesHandler = client->GetGlasses();
    bantHandler = client->GetBant();
    _shoes = client->GetShoes();
    _dress = client->GetDress();
    _trousers = client->GetTrousers();
    // The client brings its own voice from the salon.
    if (!_reactionsHandler) _reactionsHandler = client->GetComponent<ReactionsHandler>();
}

// Body, shoes and trousers go by imageName as a skeleton attachment; glasses, busi and bant go by
// the image's sprite, matched with objects that the client carries.
void ClientDressHandler::SetDressOnClient(EnamOfDress type, std::string_view imageName, const Ref<Image>& image) {
    if (!client) return;
    switch (type) {
    case EnamOfDress::Body: return SetBodyDress(imageName);
    case EnamOfDress::Shoes: return SetDressShoes(imageName);
    case EnamOfDress::Trousers: return SetDressTrousers(imageName);
    case EnamOfDress::Glass: return SetGlassOnClient(image);
    case EnamOfDress::Busi: return SetBusiOnClient(image);
    case EnamOfDress::Bant: return SetBantOnClient(image);
    case EnamOfDress::None: return;
    }
}

void ClientDressHandler::SetBodyDress(std::string_view imageName) {
    static constexpr std::array<std::string_view, 1> kSlots{"Body"};
    // A refused garment ends here, without sparkle, sound or clip.
    if (!PutOn(*anim, kSlots, imageName)) return;
    Sparkle(_dress);
    PlayWornSound();
    Show("dress", AnimStates::Dress, 1);
}

void ClientDressHandler::SetDressShoes(std::string_view imageName) {
    static constexpr std::array<std::string_view, 2> kSlots{"ShoesL", "ShoesR"};
    if (!PutOn(*anim, kSlots, imageName)) return;
    Sparkle(_shoes);
    PlayWornSound();
    Show("dress2", AnimStates::Amaze, 2);
}

void ClientDressHandler::SetDressTrousers(std::string_view imageName) {
    static constexpr std::array<std::string_view, 2> kSlots{"trousersL", "trousersR"};
    if (!PutOn(*anim, kSlots, imageName)) return;
    Sparkle(_trousers);
    PlayWornSound();
}

void ClientDressHandler::SetBantOnClient(const Ref<Image>& image) {
    const Ref<SceneObject> item = Change(bantHandler->bantsList, image);
    if (!item) return;
    PlayWornSound();
    Show("dress3", AnimStates::Pleasure, 3);
    bantHandler->ActiveAccsesory(item);
    Sparkle(bantHandler->Self());
}

void ClientDressHandler::SetBusiOnClient(const Ref<Image>& image) {
    const Ref<SceneObject> item = Change(busiHandler->busiList, image);
    if (!item) return;
    busiHandler->ActiveAccsesory(item);
    Sparkle(busiHandler->Self());
    PlayWornSound();
}

void ClientDressHandler::SetGlassOnClient(const Ref<Image>& image) {
    const Ref<SceneObject> item = Change(glassesHandler->glassesList, image);
    if (!item) return;
    glassesHandler->ActiveAccsesory(item);
    Sparkle(glassesHandler->Self());
    PlayWornSound();
}

Ref<SceneObject> ClientDressHandler::Change(const DressAndAccsesoryHandler::Items& list, const Ref<Image>& image) {
    // Taking off comes first, so it happens even when no object matches the image.
    DressAndAccsesoryHandler::DeactiveAccesory(image, list);
    for (const Ref<SceneObject>& item : list)
        if (item->Name() == image->sprite->Name()) return item;
    return nullptr;
}

void ClientDressHandler::Sparkle(const Ref<SceneObject>& where) const {
    // Dust and place are both optional: without one of them the item goes on with no sparkle.
    if (!_fairyDust || !where) return;
    _fairyDust->Self()->SetPosition(where->Position());
    _fairyDust->Play();
}

// The number must lead SetIdleAnimation to the same clip, because that clip's length decides when
// the idle loop comes back.
void ClientDressHandler::Show(std::string_view clip, AnimStates reaction, int number) const {
    anim->Play(clip);
    if (_reactionsHandler) _reactionsHandler->PlayReaction(reaction);
    SetIdleAnimation(number);
}

void ClientDressHandler::SetIdleAnimation(int number) const {
    // 1 gives dress, 2 gives dress2 and 3 gives dress3; the first has no digit.
    const std::string clip = number == 1 ? "dress" : fmt::format("dress{}", number);
    anim->Queue(kIdle, /*loop=*/true, anim->Duration(clip));
}

// A tap on an item

void TapOnDressHandler::Describe(Fields& fields) {
    fields("imgName", imgName)("buyControll", buyControll)("type", type);
}

void TapOnDressHandler::WhenCreated() {
    // Inactive children count too, so an image hidden at start is still found.
    if (!imgName) imgName = Self()->GetComponentInChildren<Image>(Inactive::Include);
    if (!buyControll) buyControll = GetComponent<AccessoryController>();
}

void TapOnDressHandler::WhenClicked(const PointerEvent& /*event*/) {
    // Only the dressing scene has someone to dress.
    const Ref<ClientDressHandler> dresser = ClientDressHandler::Instaince();
    // While buy is set the item is still locked, and a tap puts nothing on. An image without a
    // sprite has no name to look up.
    if (!dresser || !buyControll || buyControll->buy || !imgName->sprite) return;
    dresser->SetDressOnClient(type, imgName->sprite->Name(), imgName);
    InSalonSceneController::Instance()->NextFinger();
}

} // namespace game
