/*
 * Runs a hint, which freezes the candies and flashes matching pairs, and a shuffle, which throws
 * the candies onto one another's places. The static steps in CandyHints work on whichever
 * controller they are handed, while the button components keep the handles of their cool-downs. A
 * hint goes through Freeze, Show and Unfreeze in that order, and its cool-down starts once Show is
 * over. Show dims, searches, flashes and brightens, and keeps taps off through allowanceForTap
 * meanwhile.
 */
#include "game/candy/hint_and_shuffle.h"

#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "game/candy/level_controller.h"
#include "game/common/audio_controller.h"

namespace game {

namespace {

constexpr int kPicture = 0, kHintGlow = 1, kSelectionGlow = 2;
constexpr float kDimTime = 0.2f, kSearchAfter = 0.5f, kFlashGap = 1.2f, kLastBreath = 0.1f, kBrightenTime = 0.5f;
constexpr float kFlashFade = 0.3f, kGlowHold = 0.9f, kPictureHold = 0.7f, kAfterCoolDown = 0.1f;

// Gives null when the candy is empty or has too few children; Fade ignores a null target, so a
// candy without a glow is passed over.
Ref<SceneObject> ChildOf(const Ref<SceneObject>& candy, int index) {
    return candy && candy->ChildCount() > index ? candy->Child(index) : nullptr;
}

Ref<SceneObject> ShuffleButton() {
    const auto found = FindAllWhere([](const SceneObject& object) { return object.Name() == CandyMixScript::kName; });
    return found.empty() ? nullptr : found.front();
}

} // namespace

Ref<Image> CandyHints::FillOf(const Ref<SceneObject>& button) {
    return button && button->ChildCount() > 0 ? button->Child(0)->GetComponent<Image>() : nullptr;
}

void CandyHints::SetInteractable(const Ref<SceneObject>& button, bool interactable) {
    if (!button) return;
    if (const auto control = button->GetComponent<Button>()) control->interactable = interactable;
}

// The button stays dead until Release, which leaves the fill as it is; a caller that wants an
// empty picture has to set 0 itself.
void CandyHints::Hold(const Ref<SceneObject>& button, float fill) {
    if (const auto image = FillOf(button)) image->SetFillAmount(fill);
    SetInteractable(button, false);
}

void CandyHints::Freeze(CandyController& controller, Manner manner) {
    for (const Ref<SceneObject>& candy : controller.Candies())
        if (const auto body = candy->GetComponent<Body>()) {
            // The velocity is cleared before the kind changes, so the candies do not take up their
            // old motion again when Unfreeze makes them dynamic.
            body->velocity = Vec2(0);
            body->SetKind(manner.kinematic ? BodyKind::Kinematic : BodyKind::Static);
        }
}

void CandyHints::Unfreeze(CandyController& controller) {
    for (const Ref<SceneObject>& candy : controller.Candies())
        if (const auto body = candy->GetComponent<Body>()) {
            body->SetKind(BodyKind::Dynamic);
            body->AddForce(Vec2(float(Random::Range(2, -2)), float(Random::Range(2, -2))));
        }
}

// Rows past arrayForHelpSize keep the pairs of an earlier search, so readers must stay below that
// size.
void CandyHints::FindPairs(CandyController& controller, Table& table) {
    const std::vector<Ref<SceneObject>> candies = controller.Candies();
    table.arrayForHelpSize = 0;
    table.candyTypeAndId.clear();
    for (const Ref<SceneObject>& candy : candies) table.candyTypeAndId.push_back(candy->tag);
    for (std::size_t i = 0; i < candies.size(); ++i)
        for (std::size_t j = i; j < candies.size(); ++j) {
            // Tested before the write, so the last index used is 99.
            if (table.arrayForHelpSize == kRows) return;
            if (candies[i]->tag != candies[j]->tag || candies[i] == candies[j]) continue;
            if (!controller.LineHit(candies[i], candies[j])) continue;
            table.arrayForHelp2[std::size_t(table.arrayForHelpSize++)] = {candies[i], candies[j]};
        }
}

Routine CandyHints::AlphaColorFade(Ref<SceneObject> target, bool returnTostart, bool spriteRenderer, Color From,
                                   Color To, float overTime, float returnWaitTime) {
    // Looked up afresh on every use, because the candy may be destroyed while the routine waits;
    // the fade then ends quietly.
    const auto renderer = [&] { return target ? target->GetComponent<SpriteRenderer>() : nullptr; };
    if (!renderer()) co_return;
    if (spriteRenderer) renderer()->SetEnabled(true);
    for (int way = 0; way < (returnTostart ? 2 : 1); ++way) {
        const double start = Clock::Now();
        for (;;) {
            // Clamping makes the last step write the exact end colour. overTime divides here, so
            // it has to be above zero.
            const float t = Clamp01(float(Clock::Now() - start) / overTime);
            if (!renderer()) co_return;
            renderer()->color = way == 0 ? Lerp(From, To, t) : Lerp(To, From, t);
            if (t >= 1) break;
            co_await NextFrame();
        }
        if (way == 0) co_await Seconds(returnWaitTime);
    }
    if (spriteRenderer && renderer()) renderer()->SetEnabled(false);
}

void CandyHints::Fade(Component& host, const Ref<SceneObject>& target, bool returnTostart, bool spriteRenderer,
                      Color From, Color To, float overTime, float returnWaitTime) {
    if (target)
        host.StartRoutine(AlphaColorFade(target, returnTostart, spriteRenderer, From, To, overTime, returnWaitTime));
}

void CandyHints::Flash(Component& host, CandyController& controller, const Table& table) {
    // Needs at least one row in the table. The upper bound of Range is exclusive, and the same row
    // may come up again in a later flash.
    const auto row = table.arrayForHelp2[std::size_t(Random::Range(0, table.arrayForHelpSize - 1))];
    controller.obj[0] = controller.obj[1] = nullptr;
    for (const Ref<SceneObject>& candy : row) {
        Fade(host, ChildOf(candy, kSelectionGlow), true, true, kClear, kLit, kFlashFade, kGlowHold);
        Fade(host, ChildOf(candy, kHintGlow), true, true, kClear, kLit, kFlashFade, kPictureHold);
        // The picture goes from dimmed to lit and back in 0.3 + 0.7 + 0.3 = 1.3 seconds, so it
        // ends as dark as the other candies, which stay dimmed until the end of Show.
        Fade(host, ChildOf(candy, kPicture), true, false, kDimmed, kLit, kFlashFade, kPictureHold);
    }
    controller.obj[0] = row[0];
    controller.obj[1] = row[1];
    controller.LineRenderer();
}

// The arguments are taken by value so that the routine's own frame holds them through its waits.
Routine CandyHints::Show(Ref<Component> host, Ref<CandyController> controller, std::shared_ptr<Table> table) {
    controller->allowanceForTap = false;
    controller->helpOn = true;
    controller->ClearChain();
    for (const Ref<SceneObject>& candy : controller->Candies())
        Fade(*host, ChildOf(candy, kPicture), false, false, kLit, kDimmed, kDimTime, 0);
    co_await Seconds(kSearchAfter);

    FindPairs(*controller, *table);
    // The loop lowers countHelps to the number of pairs found, and the old value is put back
    // afterwards so that the next hint is not limited by this one. With countHelps 3 and two pairs
    // found, two flashes are shown; with no pair the loop is skipped.
    const int kept = controller->countHelps;
    for (int shown = 0; shown < controller->countHelps && table->arrayForHelpSize > 0; ++shown) {
        controller->countHelps = std::min(controller->countHelps, table->arrayForHelpSize);
        co_await Seconds(kFlashGap);
        Flash(*host, *controller, *table);
    }
    controller->countHelps = kept;
    // Together the two waits last 1.3 seconds, the length of the last flash's picture fade, so
    // brightening does not begin while that fade still writes the same colour.
    co_await Seconds(kFlashGap);
    co_await Seconds(kLastBreath);

    controller->obj[0] = controller->obj[1] = nullptr;
    for (const Ref<SceneObject>& candy : controller->Candies())
        Fade(*host, ChildOf(candy, kPicture), false, false, kDimmed, kLit, kBrightenTime, 0);
    controller->allowanceForTap = true;
    controller->helpOn = false;
    table->arrayForHelpSize = 0;
}

Routine CandyHints::CoolDown(Ref<SceneObject> button) {
    Hold(button, 1);
    const double start = Clock::Now();
    // The clock ends the loop, not the fill. A frame of 0.02 seconds takes 0.01 off a fill that
    // Hold set to 1.
    while (Clock::Now() - start < kCoolDown) {
        co_await NextFrame();
        if (const auto image = FillOf(button)) image->SetFillAmount(image->FillAmount() - Clock::Delta() / kCoolDown);
    }
    co_await Seconds(kAfterCoolDown);
    Release(button);
}

void CandyHints::Scatter(CandyController& controller, Manner manner) {
    std::vector<Ref<SceneObject>> list = controller.Candies();
    const int n = int(list.size());
    // A forward shuffle: place i gets a random candy from i to n - 1. A candy may draw itself and
    // stay where it is.
    for (int i = 0; i < n; ++i) std::swap(list[std::size_t(i)], list[std::size_t(Random::Range(i, n))]);
    // Each takes the place that its partner has at that moment, so two may land on one spot and push apart.
    const std::vector<Ref<SceneObject>> children = controller.Candies();
    // Positions are read live. With A, B, C at a, b, c and the drawn order B, C, A, A goes to b, B
    // goes to c, and C follows A to b.
    for (int i = 0; i < n; ++i) children[std::size_t(i)]->SetPosition(list[std::size_t(i)]->Position());
    for (int i = 0; i < manner.clinks; ++i)
        MOX::AudioController::PlaySound("glass" + std::to_string(Random::Range(1, 6)));
}

void CandyHelperScript::Describe(Fields& fields) {
    fields("helpActive", helpActive);
    fields.Method("CandyConnectCheker", &CandyHelperScript::CandyConnectCheker);
    fields.Method("StopCor", &CandyHelperScript::StopCor);
}

void CandyHelperScript::CandyConnectCheker() {
    const Ref<CandyController> controller = C_torg_man_1::Instance;
    if (!controller || helpActive) return;
    CandyHints::Freeze(*controller, {});
    helpActive = true;
    MOX::AudioController::PlaySound("nizhniye_knopki");
    if (const Ref<SceneObject> mix = ShuffleButton()) {
        // The shuffle's cool-down is stopped before the button is held, since its end would
        // release the button in the middle of the hint.
        if (const auto shuffle = mix->GetComponent<CandyMixScript>()) shuffle->StopCor();
        CandyHints::Hold(mix, 1);
    }
    StartRoutine(Hint());
}

Routine CandyHelperScript::Hint() {
    CandyHints::Hold(Self(), 1);
    const Ref<C_torg_man_1> controller = C_torg_man_1::Instance;
    co_await CandyHints::Show(this, controller, _table);
    CandyHints::Release(Self());
    help = StartRoutine(HintCoolDown());
    // Has to be cleared before TryRefill, which refuses while a hint is active. The call below
    // makes up for refills refused during the hint.
    helpActive = false;
    CandyHints::Unfreeze(*controller);
    controller->TryRefill();
}

Routine CandyHelperScript::HintCoolDown() {
    co_await CandyHints::CoolDown(Self());
    // The shuffle button has been held since the hint was pressed and comes back only here, after
    // the hint's own cool-down.
    if (const Ref<SceneObject> mix = ShuffleButton()) {
        if (const auto fill = CandyHints::FillOf(mix)) fill->SetFillAmount(0);
        CandyHints::Release(mix);
    }
}

void CandyMixScript::Describe(Fields& fields) {
    fields.Method("SortCandys", &CandyMixScript::SortCandys);
    fields.Method("StopCor", &CandyMixScript::StopCor);
}

void CandyMixScript::SortCandys() {
    const Ref<CandyController> controller = C_torg_man_1::Instance;
    if (!controller) return;
    MOX::AudioController::PlaySound("nizhniye_knopki");
    if (const auto fill = CandyHints::FillOf(Self())) fill->SetFillAmount(1);
    CandyHints::Scatter(*controller, {});
    // The handle is kept so that a hint can stop this cool-down through StopCor.
    cdCour = StartRoutine(CandyHints::CoolDown(Self()));
}

} // namespace game
