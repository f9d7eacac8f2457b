/*
 * Fits cameras and objects to the screen by looking its aspect, width over height, up in small
 * tables. Each component does so once, on creation or at its start, and does not follow a later
 * change of the screen. An aspect outside a table's bands leaves the scene as it was set up.
 */
#include "game/widgets/aspect_fitters.h"

#include "engine/core/log.h"

namespace game {

using namespace engine;

namespace {

/// Between two aspects, both left out.
struct TabletBand {
    float above, below, size;
    std::string_view name;
};
// An aspect of 4:3, about 1.33, gets size 11. Both bounds are left out, so exactly 1.65 falls
// between the last two bands.
constexpr TabletBand kTabletBands[] = {
    {1.3f, 1.4f, 11, "iPad 4:3"},
    {1.55f, 1.65f, 9.4f, "Планшет 16:10"},
    {1.65f, 1.75f, 7.1f, "Планшет 5:3"},
};

/// From one aspect to another, in hundredths, both included.
struct SizeBand {
    int from, to;
    float size;
    bool rearranges;
};
// The bands do not overlap, so at most one applies although the loop runs through them all.
constexpr SizeBand kSizeBands[] = {{171, 179, 5, false}, {130, 140, 6.8f, true}, {155, 168, 5.5f, true}};

/// From an aspect upwards; the first that fits applies.
struct ScaleBand {
    float above;
    std::string_view name;
    bool wide;
};
// Must stay in falling order, as only a lower bound is tested. 21:9, about 2.33, stops at the
// first; 16:9, about 1.78, at the second.
constexpr ScaleBand kScaleBands[] = {{2.3f, "21x9", true}, {1.7f, "16x9", true}, {1.3f, "4x3", false}};

// Cuts off rather than rounds: 16:9 gives 177 and 4:3 gives 133.
int AspectHundredths(const Ref<Camera>& camera) { return int(camera->Aspect() * 100); }

void Rearrange(const Resize& resize) {
    SceneObject& object = *resize.Self();
    // The offset is added to the present place, so a second call would shift the object again.
    // Depth becomes 0.
    object.SetLocalPosition({Vec2(object.LocalPosition()) + Vec2(resize.xOffset, resize.yOffset), 0});
    if (resize.scale != 0) object.SetLocalScale({resize.scale, resize.scale, 0});
}

} // namespace

void AspectRatioScene::WhenCreated() {
    const float aspect = mainCamera->Aspect();
    for (const TabletBand& band : kTabletBands) {
        if (aspect <= band.above || aspect >= band.below) continue;
        mainCamera->size = band.size;
        Log::Info(fmt::format("{} Aspect = {}", band.name, aspect));
    }
}

void C_CamTransformTo3x4::WhenCreated() {
    constexpr int kAbove = 70, kBelow = 80;
    // Stored even when the size is left alone. An upright 3:4 screen gives 75.
    aspectRatio = AspectHundredths(Camera::Main());
    if (aspectRatio > kAbove && aspectRatio < kBelow) Camera::Main()->size = size;
}

void CameraAspectBehaviour::Describe(Fields& fields) {
    fields("toResize", toResize)("background1", background1)("background2", background2);
}

void CameraAspectBehaviour::WhenCreated() {
    const int aspect = AspectHundredths(Camera::Main());
    for (const SizeBand& band : kSizeBands) {
        if (aspect < band.from || aspect > band.to) continue;
        // 16:9, at 177, changes the camera alone; 4:3, at 133, moves the listed objects as well.
        if (band.rearranges)
            for (const Ref<Resize>& resize : toResize) Rearrange(*resize);
        Camera::Main()->size = band.size;
    }
}

void ScaleAndPosition_Changer::Describe(Fields& fields) {
    fields("_scale_21x9", _scale_21x9)("_scale_4x3", _scale_4x3)("_go", _go)("_camera", _camera);
}

void ScaleAndPosition_Changer::WhenStarted() {
    if (!_camera) return;
    for (const ScaleBand& band : kScaleBands) {
        if (_camera->Aspect() <= band.above) continue;
        Log::Info(fmt::format("[x] Camera aspect ratio: [{}]", band.name));
        // Both wide bands stretch the width by the same factor, `_scale_21x9`.
        _go->SetLocalScale(band.wide ? Vec3(_scale_21x9, 1, 1) : Vec3(_scale_4x3, _scale_4x3, 1));
        return;
    }
}

} // namespace game
