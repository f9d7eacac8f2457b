/*
 * Hands out one shared set of addresses, loaded from an asset on first use, and names the fields
 * that describe it.
 */
#include "framework/services/web_endpoints.h"

#include "engine/assets/resources.h"
#include "engine/core/lasting.h"
#include "engine/scene/fields.h"

namespace MOX {

WebEndpoints& WebEndpoints::Current() {
    auto& current = Lasting<Ref<WebEndpoints>>();
    if (!current) current = Resources::Load<WebEndpoints>("WebEndpoints");
    // The empty fallback is kept too, so a missing asset is not looked for again.
    if (!current) current = Create<WebEndpoints>();
    return *current;
}

void WebEndpoints::Describe(Fields& fields) {
    fields("android_store", android_store)("ios_store", ios_store)("ios_lookup", ios_lookup);
    fields("dynamic_link_label", dynamic_link_label)("dynamic_link_domain", dynamic_link_domain);
    fields("data_server", data_server)("alternative_data_server", alternative_data_server);
    fields("web_site", web_site);
}

} // namespace MOX
