#pragma once

#include "engine/assets/asset.h"
#include "framework/core/mox.h"

namespace MOX {

/// The "WebEndpoints" asset: where the stores and the maker's services are. No address ends with a slash.
class WebEndpoints : public Asset {
public:
    /// Shared and mutable. Without the asset, every address is empty.
    static WebEndpoints& Current();

    std::string android_store, ios_store, ios_lookup;
    /// An app's dynamic links start with the label, its alias, a dot and the domain.
    std::string dynamic_link_label, dynamic_link_domain;
    std::string data_server, alternative_data_server;
    std::string web_site;

    void Describe(Fields& fields) override;
};

} // namespace MOX
