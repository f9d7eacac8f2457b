/*
 * Compares the screen's ratio with the design's when the component is created, looks up a fraction
 * for it in the table, and rescales the camera on the same object. The size stays as it is when
 * the ratios match or the fraction is 0.
 */
#include "framework/ui/smart_aspect_ratio.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace MOX {

void SmartAspectRatio::Aspect::Describe(Fields& fields) { fields("x", x)("y", y)("type", type); }

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    // The divisor slides from `defaultAspect` at fraction 0 to `aspect` at 2. For size 5, a 16:9
    // design and a 4:3 screen, fraction 0 gives 5, 1 gives about 5.71 and 2 gives about 6.67.
    return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::Describe(Fields& fields) {
    fields("defaultAspectX", defaultAspectX)("defaultAspectY", defaultAspectY)("aspects", aspects);
}

void SmartAspectRatio::WhenCreated() {
    const Vec2 screen = Screen::Size(), design(defaultAspectX, defaultAspectY);
    const bool landscape = screen.y < screen.x;
    const float screenRatio = landscape ? screen.x / screen.y : screen.y / screen.x;
    const float defaultAspect = landscape ? design.x / design.y : design.y / design.x;
    if (Approximately(screenRatio, defaultAspect)) return;

    if (const float fraction = FractionFor(screenRatio); fraction != 0) {
        const Ref<Camera> camera = GetComponent<Camera>();
        camera->size = SizeForAspect(camera->size, camera->Aspect(), fraction, defaultAspect);
    }
    Destroy(this);
}

// In hundredths, the screen's rounded and the table's cut off, so that a screen a few pixels short still counts.
float SmartAspectRatio::FractionFor(float screenRatio) const {
    const float screenHundredths = std::nearbyint(screenRatio * 100);
    for (const Aspect& aspect : aspects) {
        // 16:9 is cut to 177, and a screen of 1334 by 750 rounds to 178, so it matches. A `y` of 0
        // gives 0, which matches whatever screen gets this far.
        const int hundredths = aspect.y == 0 ? 0 : aspect.x * 100 / aspect.y;
        if (float(hundredths) <= screenHundredths) return aspect.type;
    }
    return 0;
}

} // namespace MOX
