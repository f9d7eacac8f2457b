/*
 * Turns the candies a finger passes over into linked pairs and takes those pairs out of the
 * machine. A candy enters through LineCreation2, which fills the chain in obj; a second one of the
 * same kind within reach goes to CompletePair. That blocks further links, launches the star and
 * schedules DestroyRow, which removes the pair, counts it down and opens linking again. Meanwhile
 * Update sets gravity, redraws the line and lets the subclass check for a win.
 */
#include "game/candy/candy_controller.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/stage.h"
#include "game/candy/candy.h"
#include "game/candy/level_controller.h"
#include "game/candy/machine_parts.h"
#include "game/candy/tutorial_controller.h"
#include "game/common/audio_controller.h"

namespace game {

namespace {

constexpr float kClearAfter = 3, kRemoveAfter = 0.5f, kStarFlight = 1, kPraiseSeconds = 5;
constexpr float kTiltPull = 50, kPlainFall = 10;
/// How long the reset zone stays armed once the lid has closed.
constexpr float kResetSeconds = 1;

void Deselect(const Ref<SceneObject>& candy) {
    if (!candy) return;
    if (const auto script = candy->GetComponent<CandyScript>()) script->SelectCandyFails();
}

void Select(const Ref<SceneObject>& candy) {
    if (const auto script = candy->GetComponent<CandyScript>()) script->SelectCandy();
}

bool IsSelected(const Ref<SceneObject>& candy) {
    const auto script = candy->GetComponent<CandyScript>();
    return script && script->IsSelected();
}

} // namespace

Ref<CandyController> CandyController::Active() {
    const Ref<Scene> scene = Stage::Active();
    if (scene && scene->Name() == C_torg_tut::kSceneName) return C_torg_tut::Instance;
    return C_torg_man_1::Instance;
}

void CandyController::Describe(Fields& fields) {
    fields("selectDistance", selectDistance)("candySize", candySize)("reloadCandysCount", reloadCandysCount);
    fields("startSpawnCandysCount", startSpawnCandysCount)("minCandysCountForReload", minCandysCountForReload);
    fields("candyPairsForFinish", candyPairsForFinish)("countHelps", countHelps);
    fields("candysSpawner1", candysSpawner1)("allCandys", allCandys)("candyStopPoint", candyStopPoint);
    fields("reseter", reseter)("blocker", blocker)("progress", progress)("bubles", bubles);
    fields("starToProgress", starToProgress)("starToProgressEffect", starToProgressEffect);
    fields("line1", line1)("line2", line2)("hat", hat)("tube", tube)("hatStopPoint", hatStopPoint);
    fields("allowanceForTap", allowanceForTap)("helpOn", helpOn)("godMode", godMode);
    fields("gravityForAccelerometer", gravityForAccelerometer)("finish", finish)("isReloading", isReloading);
    fields.Method("GodMode", &CandyController::GodMode);
    fields.Method("LoadLevel", &CandyController::LoadLevel);
}

std::vector<Ref<SceneObject>> CandyController::Candies() const {
    std::vector<Ref<SceneObject>> candies;
    if (!allCandys) return candies;
    for (const Ref<SceneObject>& child : allCandys->Children())
        if (child && child->IsActiveSelf()) candies.push_back(child);
    return candies;
}

void CandyController::ClearChain() {
    for (Ref<SceneObject>& slot : obj) {
        Deselect(slot);
        slot = nullptr;
    }
}

// The tilt pulls only in here: once the machine is left, the falling clippings of the salon keep their own weight.
void CandyController::WhenEnabled() { _gravityOutside = Physics::gravity; }

void CandyController::WhenDisabled() { Physics::gravity = _gravityOutside; }

// Gravity is written anew each frame, so a change of gravityForAccelerometer takes effect on the
// next one; a tilt of 0.1 pulls with 5. The line is redrawn each frame because linked candies can
// move until they are removed.
void CandyController::Update() {
    const Vec3 tilt = Input::Tilt();
    Physics::gravity = gravityForAccelerometer ? Vec2(tilt.x * kTiltPull, tilt.y * kTiltPull) : Vec2(0, -kPlainFall);
    LineRenderer();
    if (Input::IsHeld(Key::Escape)) WhenBackKeyHeld();
    CheckWin();
}

// With a "kot" in obj[0], a "lisa" replaces it and restarts the timer, a "kot" in reach completes
// the pair, and a "kot" out of reach becomes the new start. A candy already selected only redraws
// the line, which also keeps Select, a toggle, from switching it off.
void CandyController::LineCreation2(const Ref<SceneObject>& candy) {
    if (!allowanceForTap || !candy) return;
    if (IsSelected(candy)) return LineRenderer();
    if (!obj[0]) {
        obj[0] = candy;
        Select(candy);
    } else if (obj[0]->tag != candy->tag) {
        RestartClearTimer();
        ClearChain();
        obj[0] = candy;
        Select(candy);
    } else if (!obj[1]) {
        if (LineHit(obj[0], candy)) return CompletePair(candy);
        ClearChain();
        obj[0] = candy;
        Select(candy);
    } else {
        ClearChain();
        obj[0] = candy;
        Select(candy);
    }
    LineRenderer();
}

void CandyController::CompletePair(const Ref<SceneObject>& candy) {
    RestartClearTimer();
    obj[1] = candy;
    Select(candy);
    // DestroyRow lifts this again; without it another candy could disturb the chain in the half
    // second before the removal.
    allowanceForTap = false;
    if (C_Particl::Instance) C_Particl::Instance->f_Line_end_amim2(obj[0], obj[1]);
    StartRoutine(StarFly(obj[0], obj[1], kStarFlight));
    MOX::AudioController::PlaySound("shariki_vmeste");
    _linked = {obj[0], obj[1]};
    CancelCalls({this, &CandyController::DestroyRow});
    CallAfter(kRemoveAfter, {this, &CandyController::DestroyRow});
    LineRenderer();
}

// wasTap is false only until the first call, when there is no routine to stop. Later the older
// countdown must go, or it would clear the new chain too early.
void CandyController::RestartClearTimer() {
    if (wasTap) StopRoutines("DelSelection");
    StartRoutine(DelSelection(), "DelSelection");
    wasTap = true;
}

Routine CandyController::DelSelection() {
    co_await Seconds(kClearAfter);
    ClearChain();
}

// The collider of a is off during the cast, since the line starts at a and could meet it first.
// The first thing met must share a's tag but need not be b. The distance must be strictly less:
// with selectDistance 2.3, candies 2.2 apart link and candies 2.3 apart do not.
bool CandyController::LineHit(const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
    if (godMode) return true;
    const Ref<Collider> own = a->GetComponent<Collider>();
    if (own) own->SetEnabled(false);
    const Ref<Collider> first = Physics::FirstOnLine(Vec2(a->Position()), Vec2(b->Position()));
    dist = glm::distance(a->Position(), b->Position());
    if (own) own->SetEnabled(true);
    return first && first->Self()->tag == a->tag && dist < selectDistance;
}

void CandyController::DestroyRow() {
    LineDestroy();
    // Only the pair that was linked is taken, and counted, even if a hint has emptied or reused the chain since.
    const auto [first, second] = std::exchange(_linked, {});
    // With the pair already gone nothing is counted, but linking must still open again unless a
    // hint is on, or the machine would stay blocked.
    if (!first || !second) {
        allowanceForTap = !helpOn;
        return;
    }
    BeforeRemoval();
    // No praise for the first pair, for the last one (the count is still 1 before the decrement
    // below), while an earlier praise lasts, or until destroySound is set.
    if (firstCandyDestroy) {
        firstCandyDestroy = false;
    } else if (candyPairsForFinish != 1 && !CR_running && destroySound) {
        StartPraise();
    }
    // Slots that now hold other candies are left alone.
    for (Ref<SceneObject>& slot : obj)
        if (slot == first || slot == second) slot = nullptr;
    for (const Ref<SceneObject>& candy : {first, second}) {
        Deselect(candy);
        // Out of the holder at once, so that the counts that follow see the machine as it is.
        candy->SetActive(false);
        Destroy(candy);
    }
    allowanceForTap = !helpOn;
    // BeforeRemoval saw the old count; AfterRemoval sees the new one.
    --candyPairsForFinish;
    AfterRemoval();
}

void CandyController::StartPraise() { StartRoutine(Praise(), "Praise"); }

// Holds CR_running for five seconds, which DestroyRow reads to keep praises apart.
Routine CandyController::Praise() {
    CR_running = true;
    co_await Seconds(kPraiseSeconds);
    CR_running = false;
}

// Both lines are collapsed first, so nothing stays drawn once a slot is empty.
void CandyController::LineRenderer() {
    LineDestroy();
    if (obj[0] && obj[1] && line1) line1->f_drav_line(obj[0]->Position(), obj[1]->Position());
}

void CandyController::LineDestroy() {
    for (const Ref<LineController>& line : {line1, line2})
        if (line) line->Collapse();
}

// The candies are read only before the first wait, because DestroyRow takes them halfway through
// the flight. Their midpoint is worked out in the holder's space, where 0 and 2 on x give 1, and
// then converted to the world.
Routine CandyController::StarFly(Ref<SceneObject> a, Ref<SceneObject> b, float duration) {
    if (!starToProgress) co_return;
    const Ref<SceneObject> copy = Instantiate(starToProgress);
    const Ref<ParticleSystem> trail = starToProgress->ChildCount() > 0 && TrailsTheStar()
                                          ? starToProgress->Child(0)->GetComponent<ParticleSystem>()
                                          : nullptr;
    if (trail) trail->Play();
    const Ref<SceneObject> holder = a->Parent();
    const Vec3 middle = (a->LocalPosition() + b->LocalPosition()) / 2.0f;
    copy->SetPosition(holder ? holder->ToWorld(middle) : middle);
    copy->SetActive(true);
    if (const Ref<SceneObject> target = StarTarget())
        MoveTo(copy, target->Position(), duration).SetEase(Ease::InOutQuad);
    co_await Seconds(duration);
    if (starToProgressEffect) starToProgressEffect->SetActive(true);
    co_await Seconds(0.05f);
    Destroy(copy);
    if (bubles) {
        bubles->Play();
        bubles->startLifetime += fillBubles;
    }
    // With the default step of 0.2, five pairs fill an empty bar, which matches the default
    // candyPairsForFinish.
    if (progress) progress->SetFillAmount(progress->FillAmount() + test);
    WhenStarArrived();
    co_await Seconds(1);
    if (starToProgressEffect) starToProgressEffect->SetActive(false);
    if (trail) trail->Stop();
}

// spread is the largest offset either way on each axis, so {0, 2} keeps x fixed and moves y by up
// to 2. A template name ending in 0 has that digit replaced: "kot0" with name "7" gives "kot7".
// For other names the argument is ignored.
Ref<SceneObject> CandyController::SpawnCandy(int kind, const std::string& name, Vec2 spread) {
    const Ref<SceneObject>& original = candysSpawner1.at(std::size_t(kind));
    const Vec3 at = candyStopPoint->Position();
    const Vec3 place{at.x + Random::Range(-spread.x, spread.x), at.y + Random::Range(-spread.y, spread.y), at.z};
    const Ref<SceneObject> candy = Instantiate(original, place, RotationZ(0), allCandys);
    std::string own = original->Name();
    if (own.ends_with("0")) own.replace(own.size() - 1, 1, name);
    candy->SetName(own);
    return candy;
}

void CandyController::SpawnCandys(int count) {
    gravityForAccelerometer = false;
    for (int i = 0; i < count; ++i) SpawnCandy(Random::Range(0, int(candysSpawner1.size())), std::to_string(i), {0, 2});
}

// Scales the templates, not the candies already in the holder, so it belongs before the spawning.
void CandyController::ResizeCandys() {
    for (const Ref<SceneObject>& original : candysSpawner1)
        if (original) original->SetLocalScale({candySize, candySize, candySize});
}

void CandyController::ArmResetZone() {
    if (!reseter) return;
    reseter->SetActive(true);
    const Ref<SceneObject> zone = reseter;
    CallAfter(kResetSeconds, {this, [zone] {
                                  if (zone) zone->SetActive(false);
                              }});
}

void CandyController::LoadLevel() { C_manager_kandi::Inst().lowGraphen = false; }

// Checks after 10 seconds and then every 3, until TurnOffParticles finds a slow rate and cancels
// the series.
void CandyController::ScheduleLowGraphicsCheck() {
    constexpr float kFirstCheck = 10, kLaterChecks = 3;
    CallRepeating(kFirstCheck, kLaterChecks, {this, &CandyController::TurnOffParticles});
}

// A rate of 16 or less switches the effects down; 17 leaves them. The flag lives in the shared
// state, so candies selected later get no sparkles either, until LoadLevel clears it.
void CandyController::TurnOffParticles() {
    constexpr int kSlowFrames = 16;
    const auto sampler = GetComponent<FPSchecker>();
    if (!sampler || sampler->intFps > kSlowFrames) return;
    sampler->StopCorou();
    C_manager_kandi::Inst().lowGraphen = true;
    LowerEffects();
    CancelCalls({this, &CandyController::TurnOffParticles});
}

void CandyController::LowerEffects() {
    if (bubles) bubles->Self()->SetActive(false);
    if (starToProgressEffect)
        for (const Ref<SceneObject>& child : starToProgressEffect->Children()) child->SetActive(false);
    if (starToProgress && starToProgress->ChildCount() > 0) starToProgress->Child(0)->SetActive(false);
}

// DestroyRow gives no praise while destroySound is unset, so this delay sets how long the start
// stays quiet.
Routine CandyController::QuietTimer(float seconds) {
    co_await Seconds(seconds);
    destroySound = true;
}

void CandyController::Prepare() {
    if (bubles) bubles->Stop();
    ResizeCandys();
    Screen::sleepTimeout = Screen::kNeverSleep;
    firstCandyDestroy = true;
    allowanceForTap = true;
}

} // namespace game
