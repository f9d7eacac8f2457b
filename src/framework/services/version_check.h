#pragma once

#include "engine/core/event.h"
#include "engine/core/lasting.h"
#include "engine/scene/component.h"
#include "framework/core/mox.h"

namespace MOX {

/// The stores offer updates by themselves, so this never reports one.
class CheckVersionModule {
public:
    static Event<std::string_view>& OnVersionChecked() { return Lasting<VersionChecked>(); }
    static bool IsAvailableUpdateApp() { return false; }

private:
    struct VersionChecked : Event<std::string_view> {};
};

/// Hides its object: there is never an update to offer.
class UpdateAppButton : public Component {
public:
    void WhenCreated() override { Self()->SetActive(CheckVersionModule::IsAvailableUpdateApp()); }
};

} // namespace MOX
