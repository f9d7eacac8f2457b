#include "framework/services/link_buttons.h"

#include "device/device.h"
#include "engine/scene/fields.h"
#include "framework/core/settings.h"

namespace MOX {

using device::Device;

namespace {

bool IsIOS() { return Device::GetPlatform() == device::Platform::IOS; }

} // namespace

const std::string& OpenPolicyURL::GetURL() const {
    const MOXSettingsData& settings = MOXSettings::settings();
    if (IsIOS()) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Click(const PointerEvent*) { Device::OpenUrl(GetURL()); }

void OpenPolicyURL::WhenStarted() {
    if (GetURL().empty()) Self()->SetActive(false);
}

void OpenPolicyURL::Describe(Fields& fields) {
    PointerClickBase::Describe(fields);
    fields("openTermsOfUse", openTermsOfUse);
}

void OpenURL::Click(const PointerEvent*) { Device::OpenUrl(IsIOS() && !overrideForIOS.empty() ? overrideForIOS : URL); }

void OpenURL::Describe(Fields& fields) {
    PointerClickBase::Describe(fields);
    fields("URL", URL)("overrideForIOS", overrideForIOS);
}

} // namespace MOX
