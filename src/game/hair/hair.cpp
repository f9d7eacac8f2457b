/*
 * Runs the hair tools from finger to curl. A press makes the tool's props; a drag moves them and
 * has UseTool look for colliders in reach, and Work applies one operation to those tagged as
 * curls; the release stops the looping sounds, clears the props and may set off the elixir. The
 * tool is the mode shared through MainGameController, which can change in mid-stroke. Work also
 * records the client's mood, which SetAnim turns into a clip and a voice. Update runs the clock
 * for that, the throttle on bubbles and clippings, the droop of wet curls and the foam limit.
 */
#include "game/hair/hair.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "game/characters/character.h"
#include "game/characters/client_placement.h"
#include "game/characters/reactions.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/salon/carousel.h"
#include "game/salon/colour_panel.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {
namespace {

using enum Mode;

struct ToolSound {
    Mode tool;
    std::string_view clip;
};
constexpr ToolSound instrumentsSounds[] = {
    {MODE_CUTTING, "noznizi"}, {MODE_SHAVING, "mashinka"},
    {MODE_GROWING, "balzam"},  {MODE_WASHING, "duss"},
    {MODE_DRYING, "fen"},      {MODE_STRAIGHTENING, "utuzok"},
    {MODE_SCREWING, "ployka"}, {MODE_COLORING, "pokraska volos 1"},
    {MODE_COMB, "volosi"},     {MODE_TOWEL, "mozalka"},
    {MODE_FOAM, "pena"},
};
constexpr std::string_view explosion = "explosion";

struct Reaction {
    AnimStates state;
    const char* clip;
    float secondsToNext;
};
constexpr Reaction kReactions[] = {
    {AnimStates::Pleasure, "reaction_instrument2", 10},
    {AnimStates::Idel, "Idle3", 10},
    {AnimStates::Amaze, "amaze", 10},
    {AnimStates::Discontent, "reaction_instrument", 10},
    {AnimStates::Fen, "fen", 3},
};
constexpr float kFirstReactionDelay = 0.1f, kVoiceDelay = 0.5f;

// How far the tools reach.
constexpr float kBroadReach = 0.25f, kFoamReach = 0.1f, kFineReach = 0.05f, kWindReach = 15;
constexpr Vec2 kJetSize{1, 1}, kDown{0, -1};
constexpr float kJetAngle = 22;
constexpr int kFrontLayer = 0;

/// The share of its way to the finger that a prop goes in one step.
constexpr float kTrailing = 0.1f, kClose = 0.3f;
constexpr float kCuttingDelay = 0.2f, kWashingDelay = 0.01f;
constexpr std::string_view kFoamTag = "Foam";
constexpr int kMostBubbles = 200;
constexpr float kElixirFoamDelay = 0.3f;

Mode& ToolInHand() { return MainGameController::Instance()->mode; }
Vec2 Pointer() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

// The tool must be in the table, as the result of the search is used unchecked; MODE_NONE and
// MODE_ELIXIR have no row.
std::string_view ClipOf(Mode tool) {
    return std::find_if(std::begin(instrumentsSounds), std::end(instrumentsSounds),
                        [&](const ToolSound& sound) { return sound.tool == tool; })
        ->clip;
}

/// The head shields the curls behind it.
Physics::Colliders NotBehindHead(Physics::Colliders hits) {
    // Without a head among the hits they all stay; with one, only those on layer 0 do.
    if (std::any_of(hits.begin(), hits.end(), [](const auto& hit) { return hit->Self()->tag == "Golova"; }))
        std::erase_if(hits, [](const auto& hit) { return hit->Self()->layer != kFrontLayer; });
    return hits;
}

void Follow(const Ref<SceneObject>& prop, Vec2 point, float share) {
    if (prop) prop->SetPosition(Lerp(prop->Position(), Vec3(point, 0), share));
}

void KeepPlaying(ParticleSystem& particles) {
    if (!particles.IsPlaying()) particles.Play();
}

} // namespace

void Hair::MouseButtonDown() {
    // The short wait gives the first drag step a chance to set _animState, which SetAnim reads
    // when it runs.
    DelayedCall(this, kFirstReactionDelay, &Hair::SetAnim);
    MakeProps(Pointer());
    if (ToolInHand() == MODE_ELIXIR && !InSalonSceneController::Instance()->instrumentDragWorking) elixirOnHair = true;
}

void Hair::MouseButtonDrag() {
    InSalonSceneController::Instance()->instrumentWorking = true;
    MoveProps(Pointer());
    UseTool(Pointer());
}

void Hair::MouseButtonUp() {
    InSalonSceneController::Instance()->instrumentWorking = false;
    if (pers) pers->Idle();
    // Whatever the mode says by now: it may have changed in mid-stroke.
    for (const Mode tool : {MODE_DRYING, MODE_SHAVING, MODE_WASHING}) Silence(tool);
    if (canChangeAnim) _animState = AnimStates::Idel;
    DeactivateAllInstruments();
    if (ToolInHand() == MODE_ELIXIR && elixirOnHair) SetOffElixir();
}

void Hair::UseTool(Vec2 p) {
    using enum AnimStates;
    switch (ToolInHand()) {
    case MODE_CUTTING:
        // At least this long passes between two re-armings of the clipping flag. The value stays
        // after the stroke and holds for tools that set none.
        delay = kCuttingDelay;
        return Work(Discontent, &Hair::Cut, NotBehindHead(Physics::InCircle(p, kBroadReach)), p);
    case MODE_SHAVING: return Work(Discontent, &Hair::Shave, Physics::InCircle(p, kBroadReach), p);
    case MODE_GROWING: return Work(Amaze, &Hair::Grow, Physics::InCircle(p, kBroadReach), p);
    case MODE_WASHING:
        delay = kWashingDelay;
        Sound(MODE_WASHING, /*loop=*/true);
        return Work(Pleasure, &Hair::Wash, Physics::AlongBoxPath(p, kJetSize, kJetAngle, kDown), p);
    case MODE_DRYING:
        Sound(MODE_DRYING, /*loop=*/true);
        return Work(Fen, &Hair::Dry, Physics::InCircle(p, kWindReach), p);
    case MODE_STRAIGHTENING: return Work(Amaze, &Hair::Straighten, Physics::InCircle(p, kFineReach), p);
    case MODE_SCREWING: return Work(Amaze, &Hair::Curl, Physics::InCircle(p, kFineReach), p);
    case MODE_COLORING: return Work(Amaze, &Hair::Colour, Physics::InCircle(p, kFineReach), p);
    case MODE_TOWEL: return Work(Pleasure, &Hair::Towel, Physics::InCircle(p, kBroadReach), p);
    case MODE_COMB:
        // Combing needs a direction, so the drag only opens the gate; Comb does the work when a
        // swipe arrives.
        swipeCheckComb = true;
        if (pers) pers->SetAnimation("Idle_pupil");
        return;
    case MODE_FOAM: {
        const Physics::Colliders hits = Physics::InCircle(p, kFoamReach);
        if (pers && !hits.empty()) pers->SetAnimation("reaction_instrument2");
        // Passing _animState back leaves the mood as it is.
        return Work(_animState, &Hair::Foam, NotBehindHead(hits), p);
    }
    case MODE_NONE:
    case MODE_ELIXIR: return;
    }
}

void Hair::Work(AnimStates reaction, CurlOperation operation, const Physics::Colliders& hits, Vec2 point) {
    // Set before the hits are looked at, so a stroke through empty air changes the mood too.
    _animState = reaction;
    for (const Ref<Collider>& hit : hits)
        if (hit->Self()->tag == kCurlTag) (this->*operation)(*hit->Self(), point);
}

void Hair::SetOffElixir() {
    if (InSalonSceneController::Instance()->instrumentDragWorking) return;
    elixirOnHair = false;
    AudioPlayer::Instance()->Play(explosion);
    InSalonSceneController::Instance()->PlayExplosionAndSetHairstyle();
    DelayedCall(this, kElixirFoamDelay, &Hair::DestroyAllBubbles);
}

void Hair::DestroyAllBubbles() {
    countBubbles = 0;
    for (const Ref<SceneObject>& bubble : FindAllWithTag(kFoamTag)) Destroy(bubble);
}

// The flag is ignored, so a call with either value puts the tool down. The mode becomes MODE_NONE
// for everyone who reads it, while the props stay until the finger lifts or the level ends.
void Hair::HideAllInstruments(bool) { ToolInHand() = MODE_NONE; }

// Props and sounds

void Hair::MakeProps(Vec2 point) {
    const auto make = [&](Mode tool, Ref<SceneObject>& prop, const Ref<SceneObject>& original) {
        // An existing prop is kept, so a second press without a release doesn't leave two.
        if (ToolInHand() == tool && !prop) prop = Instantiate(original, Vec3(point, 0), original->Rotation());
    };
    make(MODE_CUTTING, line, _kit.Line);
    make(MODE_WASHING, shower, _kit.Shower);
    make(MODE_DRYING, dryer, _kit.Dryer);
    make(MODE_DRYING, wind, _kit.Wind);
    make(MODE_COLORING, dust, _kit.Dust);
}

void Hair::MoveProps(Vec2 point) {
    KeepPlaying(*_kit.Stars);
    // With a share of 0.1, a gap of 1 shrinks to 0.9, then to 0.81, so the stars lag behind; the
    // line below uses 1 and sits at the finger.
    Follow(_kit.Stars->Self(), point, kTrailing);
    Follow(line, point, 1);
    Follow(shower, point, kClose);
    for (const Ref<SceneObject>& prop : {dryer, wind}) {
        Follow(prop, point, kClose);
        // Turned after the move, so that the prop points at the head from its new place.
        if (prop && PointCenterHairs) prop->SetRotation(Pointing(PointCenterHairs->Position() - prop->Position()));
    }
    if (!dust) return;
    Follow(dust, point, kTrailing);
    const auto particles = dust->GetComponent<ParticleSystem>();
    particles->startColor = ColourPanelController::colour;
    KeepPlaying(*particles);
}

void Hair::DeactivateAllInstruments() {
    swipeCheckComb = false;
    // Emptying the reference lets MakeProps make a new prop at the next press.
    for (Ref<SceneObject>* prop : {&dust, &line, &dryer, &shower, &wind}) Destroy(std::exchange(*prop, nullptr));
    if (_kit.Stars) _kit.Stars->Stop();
}

void Hair::Sound(Mode tool, bool loop) {
    // Operations call this for one curl after another; without the check the clip would start
    // again each time.
    if (!AudioPlayer::Instance()->IsSoundPlaying(ClipOf(tool))) AudioPlayer::Instance()->Play(ClipOf(tool), 0, loop);
}

void Hair::Silence(Mode tool) { AudioPlayer::Instance()->Stop(ClipOf(tool)); }

// Reactions

void Hair::SetAnim() {
    if (!canChangeAnim || !pers) return;
    startTimer2 = true;
    // Dress, Shoes, Hat and None have no row: the clip, the voice and the waiting time then stay
    // as they are.
    for (const Reaction& reaction : kReactions) {
        if (reaction.state != _animState) continue;
        // Drops a voice still waiting from the previous reaction, so that it can't speak over the
        // new clip.
        Tweens::KillById(kVoiceTweenId);
        timeForWaitAnimChange = reaction.secondsToNext;
        pers->SetAnimation(reaction.clip);
        if (_animState == AnimStates::Idel) return;
        // Copies the state, since _animState may change in the half second before the voice.
        const auto speak = [voice = _reactionsHandler, state = _animState] {
            if (voice) voice->PlayReaction(state);
        };
        DelayedCall(this, kVoiceDelay, speak).SetId(kVoiceTweenId);
    }
}

void Hair::StopSetAnim() {
    DeactivateAllInstruments();
    // From here on SetAnim returns at once and MouseButtonUp leaves the mood alone.
    canChangeAnim = startTimer2 = false;
    timer2 = 0;
}

// Life

void Hair::Describe(Fields& fields) {
    fields("_reactionsHandler", _reactionsHandler)("_animState", _animState)("countBubbles", countBubbles);
}

void Hair::WhenEnabled() {
    // Each subscription here has its match in WhenDisabled; keep the pairs, or a disabled Hair
    // goes on answering events.
    ScrollingController::startScroll() += {this, &Hair::HideAllInstruments};
    InSalonSceneController::levelFinished() += {this, &Hair::StopSetAnim};
    Swipes::Moved() += {this, &Hair::Comb};
    Input::multiTouch = false;
}

void Hair::WhenStarted() {
    pers = RandomCharacterSelectionInSalon::client->GetAController();
    if (!_reactionsHandler) _reactionsHandler = pers->GetComponent<ReactionsHandler>();
    PointCenterHairs = FindWithTag("CenterHead");
    // A copy: later changes to the controller's numbers don't reach this Hair, though the objects
    // referred to are shared.
    _kit = *ComponentsController::Instance();
}

void Hair::WhenDisabled() {
    ScrollingController::startScroll() -= {this, &Hair::HideAllInstruments};
    InSalonSceneController::levelFinished() -= {this, &Hair::StopSetAnim};
    Swipes::Moved() -= {this, &Hair::Comb};
}

void Hair::Update() {
    RunThrottle();
    RunReactionClock();
    DroopWetCurls();
    LimitFoam();
}

void Hair::RunThrottle() {
    if (startTimer) timer += Clock::Delta();
    // With a delay of 0.2 and frames of 0.0625 seconds, the fourth frame passes it at 0.25 and
    // allows one bubble and one clipping again.
    if (timer <= delay) return;
    createBubble = createHairPart = true;
    timer = 0;
}

void Hair::RunReactionClock() {
    if (startTimer2) timer2 += Clock::Delta();
    if (timer2 <= timeForWaitAnimChange) return;
    SetAnim();
    timer2 = 0;
}

void Hair::LimitFoam() {
    // At 203 bubbles, three frames remove one each and the count rests at 200; with another tool
    // in hand nothing is trimmed.
    if (countBubbles <= kMostBubbles || ToolInHand() != MODE_FOAM) return;
    --countBubbles;
    Destroy(FindWithTag(kFoamTag));
}

} // namespace game
