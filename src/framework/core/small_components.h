#pragma once

#include "engine/input/pointer_events.h"
#include "framework/core/mox.h"

namespace MOX {

/// Flags a retired object that was left in a scene, and switches it off.
class ObsoletedPrefabComponent : public Component {
public:
    std::string comment;

    void Describe(Fields& fields) override;
    void WhenStarted() override;
};

/// Destroys its object a while after a control or an animation event has called `OnStart`.
class DestroyWithDelay : public Component {
public:
    float seconds = 3;

    void OnStart() { Destroy(Self(), seconds); }
    void Describe(Fields& fields) override;
};

/// Shows a cover while the network cannot be reached.
class NoInternetPlug : public Component, public PointerDownListener {
public:
    Ref<SceneObject> plug;
    /// Whether it works only while downloadable content is switched on.
    bool forAssetBundlesOnly = false;

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenPointerDown(const PointerEvent& event) override;

private:
    void Refresh();

    RoutineHandle action;
};

} // namespace MOX
