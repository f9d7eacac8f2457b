/*
 * Runs one play of the candy level, from choosing the machine to paying the win. WhenStarted takes
 * the sizes for the shared machine index, creates the machine and starts the first filling. A
 * filling is a chain of tweens, TubeIn, OpenLid, DropAndClose, LidClosed and TubeOut, in which the
 * end of one movement calls the next step. isReloading is true along the whole chain and keeps
 * TryRefill from starting a second one. CheckWin closes the level through Reward and PayOut.
 */
#include "game/candy/level_controller.h"

#include <fmt/core.h>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "framework/core/analytics_manager.h"
#include "framework/services/ads_manager.h"
#include "game/candy/hint_and_shuffle.h"
#include "game/characters/character.h"
#include "game/common/audio_controller.h"
#include "game/common/quendel_helpers.h"
#include "game/common/scene_loader.h"
#include "game/journey/coins_flight.h"

namespace game {

namespace {

using MOX::AudioController;

constexpr Vec3 kMachinePlace{0.1f, 3, 0};
constexpr Vec3 kOutOfSight{1000, 1000, 0};
constexpr float kTubeRest = 5.3f, kTubeIn = 7, kTubeOut = 15, kLidOpen = 13;
constexpr float kTubeSeconds = 1, kLidSeconds = 1, kCloseSeconds = 2.5f;
constexpr float kFirstHintAfter = 4;

// Moves the first character found far outside the view rather than destroying it; having none is
// merely logged.
void StashCarriedCharacter() {
    const std::vector<Ref<AHaracterController>> found = FindAll<AHaracterController>();
    if (found.empty()) return Log::Info("Player doesn't found");
    found.front()->Self()->SetPosition(kOutOfSight);
}

} // namespace

void C_torg_man_1::Describe(Fields& fields) {
    CandyController::Describe(fields);
    fields("mashinesPrefabs", mashinesPrefabs)("mixCandys", mixCandys)("helpCandys", helpCandys);
    fields("Finger", Finger)("bonusNew", bonusNew)("starCanvas", starCanvas);
    fields("currentCountOfPairs", currentCountOfPairs);
    fields.Method("GetRewardButton", &C_torg_man_1::GetRewardButton);
}

void C_torg_man_1::WhenStarted() {
    C_manager_kandi& shared = C_manager_kandi::Inst();
    StashCarriedCharacter();
    AudioController::PlayMusic("Loop 28 song", 0.7f, true);
    if (!SettingsStore::Has(kPairsKey)) SettingsStore::SetInt(kPairsKey, kFirstPairs);
    currentCountOfPairs = SettingsStore::GetInt(kPairsKey, kFirstPairs);
    // An index outside the settings leaves the sizes at the values they already had.
    if (shared.indexMashine >= 0 && shared.indexMashine < int(CandyMachineSettings.size())) {
        const CandyMachineRow& row = CandyMachineSettings[std::size_t(shared.indexMashine)];
        selectDistance = row.selectDistance;
        candySize = row.candySize;
        reloadCandysCount = row.reloadCandysCount;
        // One number serves twice: as the first filling and as the level below which TryRefill
        // calls for more.
        startSpawnCandysCount = minCandysCountForReload = row.startSpawnCandysCount;
        candyPairsForFinish = currentCountOfPairs;
    }
    PlaceMachine();
    if (!hat || !tube || !hatStopPoint) {
        // Without a machine there is nothing to play: back to the clients, rather than a screen that never moves.
        Log::Error(
            fmt::format("There is no candy machine {} with a lid, a tube and a stop point", shared.indexMashine));
        // finish is true while the level is being played. Clearing it makes TryRefill and CheckWin
        // return at once, which matters because the filling steps use hat, tube and hatStopPoint
        // without checking them.
        finish = false;
        QuendelHelpers::ChangeLevel(Scenes::ChooseAClient);
        return;
    }
    ScheduleLowGraphicsCheck();
    StartRoutine(QuietTimer(10));
    Prepare();
    if (SettingsStore::GetInt(kFirstPlayKey) != 1) StartRoutine(FirstPlayHint());
    const int levels = SettingsStore::GetInt(kLevelsKey, 0) + 1;
    SettingsStore::SetInt(kLevelsKey, levels);
    MOX::AnalyticsManager::Log(GameEvents::LevelCounter, "CountOfLevelPlay", levels);
    obj = {};
    SetButtons(1, false);
    // Set by hand because TubeIn is called directly here, not through TryRefill.
    isReloading = true;
    TubeIn();
    // These candies come on top of the reloadCandysCount that DropAndClose adds when the lid has
    // opened.
    SpawnCandys(startSpawnCandysCount);
    // The share of one pair: with five pairs to clear, test is 0.2 and fillBubles is 1.936.
    test = 1.0f / float(candyPairsForFinish);
    fillBubles = 9.68f / float(candyPairsForFinish);
}

// Finds the original by name, "CandyMachine3" for index 3. If none matches or a child is missing,
// the references stay empty and WhenStarted leaves the level.
void C_torg_man_1::PlaceMachine() {
    const std::string name = "CandyMachine" + std::to_string(C_manager_kandi::Inst().indexMashine);
    for (const Ref<SceneObject>& original : mashinesPrefabs) {
        if (!original || original->Name() != name) continue;
        mashine = Instantiate(original, kMachinePlace, RotationZ(0));
        hat = mashine->FindChild("Hat");
        tube = mashine->FindChild("Tube");
        hatStopPoint = mashine->FindChild("hatStopPoint");
    }
}

// Both buttons change together: full and dead while a filling runs, empty and usable once the lid
// has closed.
void C_torg_man_1::SetButtons(float fill, bool interactable) {
    for (const Ref<SceneObject>& button : {mixCandys, helpCandys ? helpCandys->Self() : nullptr}) {
        if (const auto image = CandyHints::FillOf(button)) image->SetFillAmount(fill);
        CandyHints::SetInteractable(button, interactable);
    }
}

// Called after each removal, at the end of a hint and at the end of a filling. A refusal is not
// remembered; the later calls simply test the count again.
void C_torg_man_1::TryRefill() {
    if (!allCandys || allCandys->ChildCount() >= minCandysCountForReload) return;
    if ((helpCandys && helpCandys->HelpActive()) || isReloading || !finish || !tube) return;
    SetButtons(1, false);
    isReloading = true;
    TubeIn();
}

void C_torg_man_1::TubeIn() {
    // The comparison is exact, so the movement is skipped just for a tube standing at precisely
    // this height.
    if (tube->LocalPosition().y == kTubeRest) return OpenLid();
    MoveYTo(tube, kTubeIn, kTubeSeconds).SetEase(Ease::Linear).OnComplete({this, &C_torg_man_1::OpenLid});
}

void C_torg_man_1::OpenLid() {
    if (hat->LocalPosition().y > kLidOpen) return DropAndClose();
    MoveYTo(hat, kLidOpen, kLidSeconds).SetEase(Ease::Linear).OnComplete({this, &C_torg_man_1::DropAndClose});
}

void C_torg_man_1::DropAndClose() {
    // At zero pairs left the candies still drop; they stop once the count has gone below zero. The
    // lid closes either way, so the chain reaches its end.
    if (candyPairsForFinish >= 0) SpawnCandys(reloadCandysCount);
    MoveYTo(hat, hatStopPoint->LocalPosition().y, kCloseSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &C_torg_man_1::LidClosed});
}

void C_torg_man_1::LidClosed() {
    // The buttons come back while the tube is still leaving and isReloading is still true. Candies
    // removed in that second cannot start a refill, which is why TubeOut tries again.
    ArmResetZone();
    SetButtons(0, true);
    gravityForAccelerometer = true;
    TubeOut();
}

void C_torg_man_1::TubeOut() {
    MoveYTo(tube, kTubeOut, kTubeSeconds).SetEase(Ease::Linear).OnComplete({this, [this] {
                                                                                isReloading = false;
                                                                                // A refill refused meanwhile is made up
                                                                                // for, so that the machine never runs
                                                                                // dry.
                                                                                TryRefill();
                                                                            }});
}

// The second child if there is one, otherwise the canvas object itself, which may be empty.
Ref<SceneObject> C_torg_man_1::StarTarget() const {
    return starCanvas && starCanvas->ChildCount() > 1 ? starCanvas->Child(1) : starCanvas;
}

void C_torg_man_1::CheckWin() {
    if (candyPairsForFinish > 0 || !finish) return;
    C_manager_kandi& shared = C_manager_kandi::Inst();
    shared.newLvlOpen = true;
    // Any machine but the last opens the next, so index 3 sets nextIndexMashine to 4. On the last
    // one, the flag for the current difficulty is raised the first time only, since a stored key
    // remembers it.
    if (shared.indexMashine != shared.candymatCount) {
        shared.nextIndexMashine = shared.indexMashine + 1;
    } else if (!shared.hardMode && !SettingsStore::Has("AllEasyOpened")) {
        shared.allLvlOpenedEasy = true;
        SettingsStore::SetInt("AllEasyOpened", 1);
    } else if (shared.hardMode && !SettingsStore::Has("AllHardOpened")) {
        shared.allLvlOpened = true;
        SettingsStore::SetInt("AllHardOpened", 1);
    }
    StartRoutine(Reward());
    // From here on further calls return at the top, so one level is not paid twice.
    finish = false;
    SettingsStore::Save();
}

Routine C_torg_man_1::Reward() {
    C_manager_kandi::Inst().winLevel = true;
    MOX::AudioControllerBase::Release(false);
    AudioController::PlaySound("tadam6");
    if (allCandys) allCandys->SetActive(false);
    if (blocker) blocker->SetActive(true);
    // Each win makes the next level one pair longer: 5 becomes 6, and 10 stays 10. WhenStarted
    // reads the stored number.
    currentCountOfPairs = std::min(SettingsStore::GetInt(kPairsKey, kFirstPairs) + 1, kMostPairs);
    SettingsStore::SetInt(kPairsKey, currentCountOfPairs);
    MOX::AdsManager::HideSmallBanner();
    PayOut();
    co_await Seconds(1);
}

// Three coins fly to the coin bar, one at a time, and the last one leads back to the waiting room.
void C_torg_man_1::PayOut() {
    const Ref<MoveCoin> flight = bonusNew ? bonusNew->GetComponent<MoveCoin>() : nullptr;
    if (!flight) {
        // The flight is what normally leads out of the finished level, so without it the scene is
        // changed at once.
        Log::Error("The candy level has no coin flight to pay its win with");
        return QuendelHelpers::ChangeLevel(Scenes::ChooseAClient);
    }
    bonusNew->SetPosition({0, 0, 0});
    bonusNew->SetActive(true);
    flight->MoveCoinBar();
}

Routine C_torg_man_1::FirstPlayHint() {
    co_await Seconds(kFirstHintAfter);
    if (Finger) Finger->SetActive(true);
    // Both buttons are dead while the voice speaks, so the player cannot start a hint or a shuffle
    // before the one shown here.
    CandyHints::SetInteractable(mixCandys, false);
    if (helpCandys) CandyHints::SetInteractable(helpCandys->Self(), false);
    const MOX::PlayingSound voice = MOX::AudioControllerBase::PlayVoice("hp-290");
    co_await RealSeconds(voice.TimeLeft());
    // A win during the words has put the hint button away with the candies: there is nothing left to point at.
    if (helpCandys && helpCandys->Self()->IsActive()) helpCandys->CandyConnectCheker();
    if (Finger) Finger->SetActive(false);
    MOX::AudioControllerBase::PlayVoice("hp-117");
    CandyHints::SetInteractable(mixCandys, true);
    if (helpCandys) CandyHints::SetInteractable(helpCandys->Self(), true);
    // Written last, so a first play that is left before this point shows the introduction again
    // next time.
    SettingsStore::SetInt(kFirstPlayKey, 1);
}

// Leaves no candies and no pairs to clear. It does not call CheckWin itself; the zero count
// fulfils that method's condition when it is next called.
void C_torg_man_1::GetRewardButton() {
    for (const Ref<SceneObject>& candy : Candies()) Destroy(candy);
    candyPairsForFinish = 0;
}

void C_torg_man_1::WhenAppQuits() { SettingsStore::SetInt(kQuitKey, 1); }

} // namespace game
