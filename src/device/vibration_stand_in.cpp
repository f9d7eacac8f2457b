/*
 * Installs a class under the vibration plug-in's name whose three methods all end in Note, which
 * appends to the one list that Requests shows.
 */
#include "device/vibration_stand_in.h"

#include "device/android_bridge.h"
#include "engine/core/lasting.h"

namespace device {
namespace {

struct Motor {
    std::vector<VibrationStandIn::Request> requests;
};

void Note(VibrationStandIn::Request request) {
    auto& requests = engine::Lasting<Motor>().requests;
    // The oldest makes room: the 65th request pushes out the first.
    if (requests.size() == VibrationStandIn::kKeptRequests) requests.erase(requests.begin());
    requests.push_back(std::move(request));
}

} // namespace

void VibrationStandIn::Install() {
    AndroidBridge::InstallClass("com.dividurero.nativevibration.Vibration")
        .Define<std::int64_t>("Vibrate", [](std::int64_t milliseconds) { Note({milliseconds}); })
        .Define<Request>("VibratePattern", &Note)
        .Define("Stop", [] { Note({}); });
}

// This is the live list, not a copy: a later request changes it and may invalidate references to
// its items.
const std::vector<VibrationStandIn::Request>& VibrationStandIn::Requests() { return engine::Lasting<Motor>().requests; }

} // namespace device
