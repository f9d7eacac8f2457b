#pragma once

#include "engine/scene/component.h"
#include "framework/core/mox.h"

namespace MOX {

/// Sizes the camera on its object for the shape of the screen, once.
class SmartAspectRatio : public Component {
public:
    /// A shape of screen, long side first.
    struct Aspect {
        int x = 0, y = 0;
        /// From 0, which keeps the height of the design, to 2, which keeps its width.
        float type = 0;

        Aspect() = default;
        Aspect(int longSide, int shortSide, float fraction) : x(longSide), y(shortSide), type(fraction) {}
        void Describe(Fields& fields);
    };

    /// The shape that the scene was designed for, long side first.
    int defaultAspectX = 16, defaultAspectY = 9;
    /// From the widest to the narrowest: the first that is no wider than the screen applies.
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

    void Describe(Fields& fields) override;
    void WhenCreated() override;

private:
    float FractionFor(float screenRatio) const;
};

} // namespace MOX
