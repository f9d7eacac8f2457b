/*
 * Turns the state of the painting corner into sound. Each frame, the pixel counts of the veil and
 * the brushes are added up, and a changed sum starts the paint sound unless it is still playing.
 * The cheer comes by event instead, and the subscription lasts from enabling to disabling.
 */
#include "game/samples/painting_sample.h"

#include "engine/scene/fields.h"
#include "game/common/audio_player.h"

namespace game {

namespace {

constexpr std::string_view kFanfare = "tadam6", kPaint = "pokraska volos 1";

} // namespace

void PaintingSample::Describe(Fields& fields) { fields("_brushes", _brushes)("_veil", _veil)("_cheer", _cheer); }

void PaintingSample::WhenEnabled() { _veil->OnPaintingFinishedEvent += {this, &PaintingSample::Cheer}; }

void PaintingSample::WhenDisabled() {
    // Unlike enabling, this copes with an empty reference to the veil.
    if (_veil) _veil->OnPaintingFinishedEvent -= {this, &PaintingSample::Cheer};
}

void PaintingSample::Update() {
    const int changed = PixelsChanged();
    // The new sum is stored even as it is compared, so a change that comes while the sound still
    // plays is not made up for later.
    if (changed == std::exchange(_heard, changed)) return;
    if (!AudioPlayer::Instance()->IsSoundPlaying(kPaint)) AudioPlayer::Instance()->Play(kPaint);
}

int PaintingSample::PixelsChanged() const {
    int changed = _veil->CurrentCountPixels();
    for (const Ref<Draw>& brush : _brushes) changed += brush->CurrentResultPixels();
    return changed;
}

// The window goes on telling at every stroke once it is clear; one cheer is enough.
void PaintingSample::Cheer() {
    if (_cheer->IsActiveSelf()) return;
    _cheer->SetActive(true);
    AudioPlayer::Instance()->Play(kFanfare);
}

} // namespace game
