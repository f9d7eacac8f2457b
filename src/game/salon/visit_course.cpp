// How a visit begins and ends.

#include "engine/assets/resources.h"
#include "engine/core/lasting.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "game/characters/client_placement.h"
#include "game/common/main_game_controller.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {
namespace {

struct VisitEvents {
    Callback levelFinished, tapOnElixir, activateButtons;
};

constexpr float kFarewellSeconds = 1, kWalkOffSeconds = 3;

} // namespace

Callback& InSalonSceneController::levelFinished() { return Lasting<VisitEvents>().levelFinished; }
Callback& InSalonSceneController::tapOnElixir() { return Lasting<VisitEvents>().tapOnElixir; }
Callback& InSalonSceneController::activateButtons() { return Lasting<VisitEvents>().activateButtons; }

void InSalonSceneController::Describe(Fields& fields) {
    using Visit = InSalonSceneController;
    fields("endPos", endPos)("explosionPrefab", explosionPrefab)("_instrumentOnMouse", _instrumentOnMouse);
    fields("_exitButton", _exitButton);
    fields("array", array)("tapPoints", tapPoints)("elixirPoint", elixirPoint)("swipePoint", swipePoint);
    fields("instrumentWorking", instrumentWorking)("instrumentDragWorking", instrumentDragWorking);
    fields("CapeActive", CapeActive)("finishGame", finishGame);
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
    if (!TakeSlot()) return DestroyImmediate(Self());
    TakeClient();
    InitFingers();
}

void InSalonSceneController::TakeClient() {
    const Ref<PersonComponentController>& placed = RandomCharacterSelectionInSalon::client;
    if (IsInSalon()) {
        MainGameController::Instance()->finishedClient = nullptr;
        RandomCharacterSelectionInSalon::Instance()->SetClient();
    } else {
        placed->Self()->SetActive(true);
        anim = placed->GetSkeleton();
    }
    client = placed->GetAController();
    clientGender = client->sex;
}

void InSalonSceneController::WhenEnabled() {
    if (_exitButton) _exitButton->clicked += {this, &InSalonSceneController::DestroyClient};
}

void InSalonSceneController::WhenDisabled() {
    if (_exitButton) _exitButton->clicked -= {this, &InSalonSceneController::DestroyClient};
}

void InSalonSceneController::WhenStarted() {
    StartSounds();
    client->Self()->SetLocalScale(IsInSalon() ? _inSalonScale : _designerSceneScale);
}

void InSalonSceneController::Update() {
    if (finishGame) return;
    MakeRemarkWhenDue();
    if (IsInSalon()) ShowInstrumentOnMouse();
}

void InSalonSceneController::FinishLevel() {
    EndVisit();
    DelayedCall(this, kFarewellSeconds, {this, [this] { client->GoToPos(endPos, /*postEvent=*/false); }});
    DelayedCall(this, kFarewellSeconds + kWalkOffSeconds, [] { QuendelHelpers::ChangeLevel(Scenes::OutSalon); });
}

void InSalonSceneController::GoToDressScene() {
    onFinish();
    EndVisit();
    QuendelHelpers::ChangeLevel(Scenes::DesignerScene);
}

void InSalonSceneController::ChangeToOutSalonScene() {
    SettingsStore::SetText("ClientStatus", "OutSalon");
    QuendelHelpers::ChangeLevel(Scenes::ChooseAClient);
}

void InSalonSceneController::EndVisit() {
    Resources::ReleaseUnused();
    finishGame = true;
    StopAllRoutines();
    levelFinished()();
    MainGameController& state = *MainGameController::Instance();
    state.firstPlay = false;
    state.tutorialPlayed = true;
    state.finishedClient = RandomCharacterSelectionInSalon::client;
    Stage::KeepAcrossLoads(state.finishedClient->Self());
    client->DestroyHairComponents();
}

void InSalonSceneController::DestroyClient() {
    if (client) Destroy(client->Self());
}

} // namespace game
