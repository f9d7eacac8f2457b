// How a visit begins and ends.

#include "engine/assets/resources.h"
#include "engine/core/lasting.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "game/characters/client_placement.h"
#include "game/common/main_game_controller.h"
#include "game/salon/button_bar.h"
#include "game/salon/cape.h"
#include "game/salon/carousel.h"
#include "game/salon/in_salon_scene_controller.h"
#include "game/salon/instrument.h"

namespace game {
namespace {

// The accessors below hand out references into the one VisitEvents object that Lasting returns, so
// a handler added through them is the one that the visit later invokes.
struct VisitEvents {
    Callback levelFinished, tapOnElixir, activateButtons;
};

// Both delays are in seconds, and FinishLevel adds them for the scene change: 1 + 3 = 4 after the
// call.
constexpr float kFarewellSeconds = 1, kWalkOffSeconds = 3;

/// A scene that the content lacks must not leave the child in a visit that has ended.
void GoOnTo(Scenes scene) { QuendelHelpers::ChangeLevel(Stage::Exists(EnumName(scene)) ? scene : Scenes::MainMenu); }

} // namespace

// Returns a reference so that callers can add handlers to the event itself. Firing it therefore
// takes two pairs of brackets, as in EndVisit: the first fetches the event and the second invokes
// it.
Callback& InSalonSceneController::levelFinished() { return Lasting<VisitEvents>().levelFinished; }
Callback& InSalonSceneController::tapOnElixir() { return Lasting<VisitEvents>().tapOnElixir; }
Callback& InSalonSceneController::activateButtons() { return Lasting<VisitEvents>().activateButtons; }

// Pairs text keys with members and methods. The keys are plain strings that the compiler does not
// check against the members, so renaming a member leaves its key unchanged, odd spellings
// included.
void InSalonSceneController::Describe(Fields& fields) {
    using Visit = InSalonSceneController;
    fields("endPos", endPos)("explosionPrefab", explosionPrefab)("_instrumentOnMouse", _instrumentOnMouse);
    fields("_exitButton", _exitButton)("_capeSkinController", _capeSkinController)("_btnController", _btnController);
    fields("buttonsAccesories", buttonsAccesories)("imgCravats", imgCravats)("imgHats", imgHats);
    fields("imgShooseBoys", imgShooseBoys)("imgDressBoys", imgDressBoys)("imgGlassesBoys", imgGlassesBoys);
    fields("imgBusi", imgBusi)("imgBants", imgBants)("imgShooseGirls", imgShooseGirls);
    fields("imgDressGirls", imgDressGirls)("imgGlassesGirls", imgGlassesGirls);
    fields("array", array)("tapPoints", tapPoints)("elixirPoint", elixirPoint)("swipePoint", swipePoint);
    fields("instrumentWorking", instrumentWorking)("instrumentDragWorking", instrumentDragWorking);
    fields("CapeActive", CapeActive)("finishGame", finishGame);
    fields("currentAccessory", currentAccessory)("acsImage", acsImage)("circleTutorial", circleTutorial);
    fields("currentAccessoryTag", currentAccessoryTag)("standAccessory", standAccessory);
    fields("backAccessory", backAccessory);
    fields.Method("SetAccesorySpriteBack", &Visit::SetAccesorySpriteBack).Method("HideAccesory", &Visit::HideAccesory);
    fields.Method("ClearStartButton", &Visit::ClearStartButton);
    fields.Method("FinishLevel", &Visit::FinishLevel).Method("GoToDressScene", &Visit::GoToDressScene);
    fields.Method("ChangeToOutSalonScene", &Visit::ChangeToOutSalonScene);
    fields.Method("DestroyClient", &Visit::DestroyClient).Method("ScreenShort", &Visit::ScreenShort);
    fields.Method("SetInstrumentSprite", &Visit::SetInstrumentSprite).Method("KillTween", &Visit::KillTween);
    fields.Method("PlayRandPhrase", &Visit::PlayRandPhrase).Method("PlayFingerTapFirst", &Visit::PlayFingerTapFirst);
    fields.Method("GetHintForInstrument", &Visit::GetHintForInstrument);
    fields.Method("PlayFingerElixir", &Visit::PlayFingerElixir);
    fields.Method("StopPlayFingerElixir", &Visit::StopPlayFingerElixir);
}

void InSalonSceneController::WhenCreated() {
    // When the slot is refused, this object destroys itself and returns before it can touch the
    // shared client or set up fingers.
    if (!TakeSlot()) return DestroyImmediate(Self());
    TakeClient();
    CollectAnchors();
    InitFingers();
}

// Leaves client and clientGender set for WhenStarted, which scales the client and chooses the
// button pictures by them. The salon asks the selection for a client; any other scene reuses the
// one already placed, or makes one.
void InSalonSceneController::TakeClient() {
    // This is a reference to the shared static, not a copy. TakeFreshClient assigns that static
    // further down, and the reads after it must see the new client.
    const Ref<PersonComponentController>& placed = RandomCharacterSelectionInSalon::client;
    if (IsInSalon()) {
        MainGameController::Instance()->finishedClient = nullptr;
        RandomCharacterSelectionInSalon::Instance()->SetClient();
    } else {
        // A fitting room opened without a visit before it dresses the current client, as a visit would have left it.
        if (!placed) TakeFreshClient();
        // Only this branch switches the client on and takes its skeleton into anim; the salon
        // branch leaves both to other code.
        placed->Self()->SetActive(true);
        anim = placed->GetSkeleton();
    }
    client = placed->GetAController();
    clientGender = client->sex;
}

// Leaves the same state as EndVisit does: hair components gone, the client stored as
// finishedClient and kept across loads.
void InSalonSceneController::TakeFreshClient() {
    const Ref<PersonComponentController> made = RandomCharacterSelectionInSalon::MakeCurrentClient();
    RandomCharacterSelectionInSalon::client = made;
    made->GetAController()->DestroyHairComponents();
    MainGameController::Instance()->finishedClient = made;
    Stage::KeepAcrossLoads(made->Self());
}

// Each handler added here is removed in WhenDisabled with the same object and method. Keep the two
// lists in step, or a disabled controller would go on receiving presses and scrolls.
void InSalonSceneController::WhenEnabled() {
    Instrument::buttonPressedType() += {this, &InSalonSceneController::GetHintForInstrument};
    ScrollingController::startScroll() += {this, &InSalonSceneController::OnStartScroll};
    if (_exitButton) _exitButton->clicked += {this, &InSalonSceneController::DestroyClient};
}

void InSalonSceneController::WhenDisabled() {
    Instrument::buttonPressedType() -= {this, &InSalonSceneController::GetHintForInstrument};
    ScrollingController::startScroll() -= {this, &InSalonSceneController::OnStartScroll};
    if (_exitButton) _exitButton->clicked -= {this, &InSalonSceneController::DestroyClient};
}

// Depends on WhenCreated having set client and clientGender.
void InSalonSceneController::WhenStarted() {
    StartSounds();
    if (SceneLoader::GetCurrentScene() == Scenes::DesignerScene) FitButtonsToClient();
    client->Self()->SetLocalScale(IsInSalon() ? _inSalonScale : _designerSceneScale);
}

// Both picture lists run in the same order, so one index means one kind of button: index 2 is
// imgShooseGirls for a girl and imgShooseBoys otherwise. buttonsAccesories must follow that order
// and hold at least five entries.
void InSalonSceneController::FitButtonsToClient() {
    const bool girl = clientGender == Gender::female;
    const std::array pictures = girl ? std::array{imgBusi, imgBants, imgShooseGirls, imgDressGirls, imgGlassesGirls}
                                     : std::array{imgCravats, imgHats, imgShooseBoys, imgDressBoys, imgGlassesBoys};
    for (std::size_t i = 0; i < pictures.size(); ++i) buttonsAccesories.at(i)->SetChildImg(pictures[i]);
    if (girl) _btnController->_trouses->Self()->SetActive(false);
}

void InSalonSceneController::Update() {
    // EndVisit sets finishGame, and from then on accessories, remarks and the held instrument are
    // no longer updated.
    if (finishGame) return;
    PressOnAccessories();
    ReleaseAccessories();
    MakeRemarkWhenDue();
    if (IsInSalon()) ShowInstrumentOnMouse();
}

// Ends the visit at once but leaves the scene later. EndVisit comes first because it sets
// finishGame, which makes a second call return at IsOver during the seconds of waiting.
void InSalonSceneController::FinishLevel() {
    if (IsOver()) return;
    EndVisit();
    DelayedCall(this, kFarewellSeconds, {this, [this] { client->GoToPos(endPos, /*postEvent=*/false); }});
    // Counted from this call and not from the start of the walk, so the client sets off after 1
    // second and the scene changes after 4.
    DelayedCall(this, kFarewellSeconds + kWalkOffSeconds, [] { GoOnTo(Scenes::OutSalon); });
}

void InSalonSceneController::GoToDressScene() {
    if (IsOver()) return;
    // Runs while finishGame is still false and before EndVisit removes the client's hair
    // components.
    onFinish();
    EndVisit();
    GoOnTo(Scenes::DesignerScene);
}

// Loads ChooseAClient, despite the name; "OutSalon" is only the status text, which is stored
// before the scene changes.
void InSalonSceneController::ChangeToOutSalonScene() {
    SettingsStore::SetText("ClientStatus", "OutSalon");
    GoOnTo(Scenes::ChooseAClient);
}

// A second ending would walk the client off twice, or carry her into a scene that does not expect her.
bool InSalonSceneController::IsOver() const { return finishGame || SceneLoader::IsLoadingLevel(); }

// The part shared by both endings. It must run before the scene changes, because it is what
// carries the client over to the next scene.
void InSalonSceneController::EndVisit() {
    Resources::ReleaseUnused();
    finishGame = true;
    // Cuts off waiting routines, such as an InstrumentHint that has yet to say its second line.
    StopAllRoutines();
    levelFinished()();
    MainGameController& state = *MainGameController::Instance();
    state.firstPlay = false;
    // From now on GetHintForInstrument returns before its explanations, and CanPlayPhrase begins
    // to allow random remarks.
    state.tutorialPlayed = true;
    state.finishedClient = RandomCharacterSelectionInSalon::client;
    // Without this the load would take the client away with the old scene, and finishedClient
    // would have nothing to show there.
    Stage::KeepAcrossLoads(state.finishedClient->Self());
    // Only the hair components go; the client object itself stays for the walk and the next scene.
    client->DestroyHairComponents();
}

// Handles the exit button's click while this controller is enabled.
void InSalonSceneController::DestroyClient() {
    if (client) Destroy(client->Self());
}

} // namespace game
