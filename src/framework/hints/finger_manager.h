#pragma once

#include "framework/hints/finger_tutorial.h"

namespace MOX_Tutorials {

/// The pool of fingers. A finger belongs to the scene that it was made in, and goes with it.
class FingerManager {
public:
    /// New fingers copy it as it then is. A change to it, such as a scale, outlasts the scene and the next `Init`.
    static inline Ref<SceneObject> fingerPrefab;

    /// For every scene with hints, before it builds one. Forgets the tutorials that were added.
    static void Init();
    /// Taken and hidden, until it is released.
    static Ref<Finger> GetAvaliableFinger();

    /// Lists a tutorial for `KillAll`, without keeping it alive.
    static void Add(const FingerTutorial& finger);
    static void KillAll();

private:
    static Ref<Finger> CreateNewFinger();
};

} // namespace MOX_Tutorials
