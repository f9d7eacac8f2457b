#pragma once

#include "framework/hints/finger_tutorial.h"

namespace MOX_Tutorials {

/// Shows one gesture after another. A touch or the secondary button leads to the next.
class Test : public Component {
public:
    /// The two paths that the gestures take, of at least two points each.
    std::vector<Ref<SceneObject>> array, array2;
    /// Spare points, which no gesture visits.
    std::vector<Ref<SceneObject>> array3;

    void Describe(Fields& fields) override;
    void WhenCreated() override;

private:
    std::vector<TutorialPrimitiveBase> Gestures() const;
    void Check();

    FingerTutorial finger;
};

} // namespace MOX_Tutorials
