#include "game/samples/painting_sample.h"

#include "engine/scene/fields.h"
#include "game/common/audio_player.h"

namespace game {

namespace {

constexpr std::string_view kFanfare = "tadam6";

} // namespace

void PaintingSample::Describe(Fields& fields) { fields("_veil", _veil)("_cheer", _cheer); }

void PaintingSample::WhenEnabled() { _veil->OnPaintingFinishedEvent += {this, &PaintingSample::Cheer}; }

void PaintingSample::WhenDisabled() {
    if (_veil) _veil->OnPaintingFinishedEvent -= {this, &PaintingSample::Cheer};
}

// The window goes on telling at every stroke once it is clear; one cheer is enough.
void PaintingSample::Cheer() {
    if (_cheer->IsActiveSelf()) return;
    _cheer->SetActive(true);
    AudioPlayer::Instance()->Play(kFanfare);
}

} // namespace game
