#pragma once

#include <gtest/gtest.h>

#include "engine/render/bitmap.h"

/// Whether the picture has about that colour at a point, in pixels from the lower left.
inline testing::AssertionResult Shows(const engine::Bitmap& picture, engine::Vec2 point, engine::Color expected) {
    constexpr float kTolerance = 4.0f / 255;
    const engine::Color found = picture.At(int(point.x), picture.height - 1 - int(point.y)).ToColor();
    const engine::Color off = found - expected;
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= kTolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << found.r << ", " << found.g << ", " << found.b << ", "
                                       << found.a;
}

inline constexpr engine::Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
