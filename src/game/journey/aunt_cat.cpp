#include "game/journey/aunt_cat.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "framework/audio/audio_controller_base.h"
#include "game/characters/person_components.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/common/quendel_helpers.h"

namespace game {
namespace {

using MOX::AudioControllerBase;

constexpr float kBeforeTheStory = 0.5f, kBeforeTheReception = 1;
/// Between the end of the host's idea and his taking of the key.
constexpr float kBeforeTheKey = 0.5f;
/// From the moment he reaches for the key until he thanks her for it.
constexpr float kKeyInHand = 4;

/// Silence but for the music, her room's tune, and no client left over from a visit.
void SettleIn() {
    AudioPlayer::Instance()->Stop();
    AudioControllerBase::Release(/*leave_music=*/true);
    AudioControllerBase::PlayMusic("Loop 6 song");
    const Ref<MainGameController> state = MainGameController::Instance();
    if (!state) return;
    // A carried client has no place in her room, and nobody would ever take it away again.
    if (state->finishedClient) Destroy(state->finishedClient->Self());
    state->finishedClient = nullptr;
}

/// Whether no visit of this run has got as far as the first line.
bool IsFirstVisit() {
    const Ref<MainGameController> state = MainGameController::Instance();
    return !state || state->firstPlayAuntCat;
}

void EndFirstVisit() {
    if (const Ref<MainGameController> state = MainGameController::Instance()) state->firstPlayAuntCat = false;
}

} // namespace

// ---- AuntCatSceneController

void AuntCatSceneController::Describe(Fields& fields) {
    fields("_hippa", _hippa)("lumpo_key", lumpo_key)("cat_key", cat_key);
}

void AuntCatSceneController::WhenStarted() {
    if (_hippa) _hippaSkeleton = _hippa->GetComponent<Skeleton>();
    SettleIn();
    if (!_hippaSkeleton) throw std::invalid_argument("_hippa needs a Skeleton");
    _hippaSkeleton->Play("talk", /*loop=*/true);
    IsFirstVisit() ? FirstVisit() : LaterVisit();
}

void AuntCatSceneController::FirstVisit() {
    _hippaSkeleton->Play("talk_HP_3");
    AudioControllerBase::PlayVoice("hp-3").OnComplete({this, &AuntCatSceneController::FirstLineSaid});
}

void AuntCatSceneController::FirstLineSaid() {
    _hippaSkeleton->Play("Idle1", /*loop=*/true);
    EndFirstVisit();
    QuendelHelpers::ChangeLevel(Scenes::ShowQueueInSalon, kBeforeTheStory, this);
}

void AuntCatSceneController::LaterVisit() {
    _hippaSkeleton->Play("talk_HP_5", /*loop=*/true);
    const float idea = AudioPlayer::Instance()->Play("hp-5");
    DelayedCall(this, idea + kBeforeTheKey, &AuntCatSceneController::TakeKey);
}

void AuntCatSceneController::TakeKey() {
    _hippaSkeleton->Play("Idle1", /*loop=*/true);
    if (lumpo_key) {
        lumpo_key->SetActive(true);
        if (cat_key) cat_key->SetActive(false);
    }
    _hippaSkeleton->Play("talk_HP_6");
    AudioControllerBase::PlayVoice("hp-6").OnComplete({this, &AuntCatSceneController::ThanksSaid});
}

void AuntCatSceneController::ThanksSaid() {
    QuendelHelpers::ChangeLevel(Scenes::OutSalon, kBeforeTheReception, this);
    _hippaSkeleton->Play("Idle1", /*loop=*/true);
}

// ---- CatAuntScene

void CatAuntScene::Describe(Fields&) {}

void CatAuntScene::WhenStarted() {
    SettleIn();
    hippoAnimation = GetComponent<Skeleton>();
    if (!hippoAnimation) throw std::invalid_argument("it needs a Skeleton on its object");
    if (IsFirstVisit()) {
        const float line = AudioPlayer::Instance()->Play("hp-3");
        EndFirstVisit();
        return QuendelHelpers::ChangeLevel(Scenes::ShowQueueInSalon, line + kBeforeTheStory, this);
    }
    hippoAnimation->Play("Idle", /*loop=*/true);
    DelayedCall(this, AudioPlayer::Instance()->Play("hp-5"), &CatAuntScene::TakeKeys);
}

void CatAuntScene::TakeKeys() {
    hippoAnimation->Play("take_keys", /*loop=*/true);
    DelayedCall(this, kKeyInHand, &CatAuntScene::SayThanks);
}

void CatAuntScene::SayThanks() {
    const float thanks = AudioPlayer::Instance()->Play("hp-6");
    QuendelHelpers::ChangeLevel(Scenes::OutSalon, thanks + kBeforeTheReception, this);
}

// ---- LumpoAuntCatController

void LumpoAuntCatController::ShowKey() {
    if (key) key->SetEnabled(true);
}

void LumpoAuntCatController::SayOoohhh() {
    if (!AudioPlayer::Instance()->IsSoundPlaying("lumpoOooohhh")) AudioPlayer::Instance()->Play("lumpoOooohhh");
}

void LumpoAuntCatController::SayXixixi() {
    if (!AudioPlayer::Instance()->IsSoundPlaying("lumpoXixixi")) AudioPlayer::Instance()->Play("lumpoXixixi");
}

void LumpoAuntCatController::Describe(Fields& fields) {
    fields("key", key);
    fields.Method("ShowKey", &LumpoAuntCatController::ShowKey);
    fields.Method("SayOoohhh", &LumpoAuntCatController::SayOoohhh);
    fields.Method("SayXixixi", &LumpoAuntCatController::SayXixixi);
}

void LumpoAuntCatController::WhenStarted() { _skeleton = GetComponent<Skeleton>(); }

// Each clip that the skeleton begins brings its own events.
void LumpoAuntCatController::LateUpdate() {
    if (!_skeleton) return;
    const Ref<TrackEntry> playing = _skeleton->Current();
    if (playing == _heard) return;
    _heard = playing;
    if (playing) playing->onEvent += {this, &LumpoAuntCatController::Hear};
}

void LumpoAuntCatController::Hear(std::string_view event) {
    if (event == "ShowKey") ShowKey();
    if (event == "SayOoohhh") SayOoohhh();
    if (event == "SayXixixi") SayXixixi();
}

} // namespace game
