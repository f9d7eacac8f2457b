/*
 * Reports and switches off retired objects, destroys objects after a delay, and shows a cover
 * while the network is unreachable. The cover is polled through DelayedCallHandler from
 * WhenEnabled to WhenDisabled, and the action handle doubles as the sign that polling is on.
 */
#include "framework/core/small_components.h"

#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/net/network.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/settings.h"

namespace MOX {
namespace {

constexpr float kNetworkCheckPeriod = 1;

} // namespace

void ObsoletedPrefabComponent::Describe(Fields& fields) { fields("comment", comment); }

void ObsoletedPrefabComponent::WhenStarted() {
    Log::Error(fmt::format("Game object {} on scene {} are obsoleted: {}", Name(), Stage::Active()->Name(), comment));
    Self()->SetActive(false);
}

void DestroyWithDelay::Describe(Fields& fields) {
    fields("seconds", seconds).Method("OnStart", &DestroyWithDelay::OnStart);
}

void NoInternetPlug::Describe(Fields& fields) { fields("plug", plug)("forAssetBundlesOnly", forAssetBundlesOnly); }

void NoInternetPlug::WhenEnabled() {
    // Leaving here keeps action empty, so WhenPointerDown does not take the selection either.
    if (forAssetBundlesOnly && !MOXSettings::settings().asset_bundle_storage_enabled) return;
    action = DelayedCallHandler::InvokeRepeating(this, {this, &NoInternetPlug::Refresh}, kNetworkCheckPeriod);
    // Sets the cover at once, whenever the first repeat may come.
    Refresh();
}

// Emptying the handle also makes WhenPointerDown ignore later presses.
void NoInternetPlug::WhenDisabled() { DelayedCallHandler::StopDelayedCall(std::exchange(action, {})); }

void NoInternetPlug::WhenPointerDown(const PointerEvent&) {
    if (action && !Network::IsReachable() && EventSystem::Current()) EventSystem::Select(Self());
}

void NoInternetPlug::Refresh() {
    if (plug) plug->SetActive(!Network::IsReachable());
}

} // namespace MOX
