#pragma once

#include "engine/core/math.h"

namespace engine {

/// The picture's size and how the device holds it. Screen points are pixels from the lower left.
class Screen {
public:
    /// Which ways round the device may turn the picture by itself.
    struct AutoRotation {
        bool landscapeLeft = true, landscapeRight = true, portrait = false, portraitUpsideDown = false;
    };
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    static int Width() { return _width; }
    static int Height() { return _height; }
    static Vec2 Size() { return {_width, _height}; }
    static float Aspect() { return _height > 0 ? float(_width) / float(_height) : 1; }
    /// What no notch or rounded corner hides.
    static Rect SafeArea() { return {_insetLowerLeft, Size() - _insetUpperRight}; }

    /// For the window, or whatever stands in for it.
    static void Resize(int width, int height) {
        _width = width;
        _height = height;
    }
    static void SetInsets(Vec2 lowerLeft, Vec2 upperRight) {
        _insetLowerLeft = lowerLeft;
        _insetUpperRight = upperRight;
    }

    static AutoRotation autoRotation;
    /// Seconds without input after which the display may sleep, or one of the two constants.
    static inline int sleepTimeout = kSystemSleep;

private:
    static inline int _width = 1280, _height = 720;
    static inline Vec2 _insetLowerLeft{0}, _insetUpperRight{0};
};

inline Screen::AutoRotation Screen::autoRotation;

} // namespace engine
