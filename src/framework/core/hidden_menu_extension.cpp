/*
 * Keeps the process-wide list of hidden menu entries, which `Mark` fills after checking each
 * function's shape.
 */
#include "framework/core/hidden_menu_extension.h"

#include "engine/core/log.h"

namespace MOX::Utility {

namespace {

std::vector<HiddenMenuEntry>& Entries() {
    // Built on first use, so `Mark` can run even during static initialisation.
    static std::vector<HiddenMenuEntry> entries;
    return entries;
}

} // namespace

void HiddenMenuExtensions::Mark(HiddenMenuExtensionAttribute attribute, std::string owner, std::string name,
                                HiddenMenuFunction method) {
    // The kind's number must equal the index of the variant alternative held, so the order of both
    // matters. A mismatch is logged and not stored.
    if (method.index() != std::size_t(attribute.type)) {
        engine::Log::Error("Hidden menu extension " + owner + "." + name + " does not have the shape of its kind");
        return;
    }
    Entries().push_back({attribute, std::move(owner), std::move(name), std::move(method)});
}

const std::vector<HiddenMenuEntry>& HiddenMenuExtensions::Marked() { return Entries(); }

void HiddenMenuExtensions::Clear() { Entries().clear(); }

} // namespace MOX::Utility
