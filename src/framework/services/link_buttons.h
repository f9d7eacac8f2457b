#pragma once

#include "framework/services/web_endpoints.h"
#include "framework/ui/pointer_click.h"

namespace MOX {

/// Opens this platform's privacy policy or terms of use. Without such a link, its object is hidden.
class OpenPolicyURL : public PointerClickBase {
public:
    bool openTermsOfUse = false;

    const std::string& GetURL() const;
    void Click(const PointerEvent* eventData = nullptr) override;

    void WhenStarted() override;
    void Describe(Fields& fields) override;
};

/// Opens an address.
class OpenURL : public PointerClickBase {
public:
    std::string URL = WebEndpoints::Current().web_site;
    std::string overrideForIOS;

    void Click(const PointerEvent* eventData = nullptr) override;
    void Describe(Fields& fields) override;
};

} // namespace MOX
