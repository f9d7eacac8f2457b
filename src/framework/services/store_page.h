#pragma once

#include <optional>
#include <string_view>

#include "engine/net/web_request.h"
#include "framework/core/mox.h"

namespace MOX::AppStore {

/// Moves forward through a store's web page, from marker to marker. A search that fails moves nothing.
class StorePage {
public:
    using Marks = std::initializer_list<std::string_view>;

    /// Asks as a desktop browser would, to get the page that has the markers.
    static WebRequest Request(std::string url);

    /// The text must outlive this.
    explicit StorePage(std::string_view text) : _rest(text) {}

    bool SkipPast(std::string_view marker);
    /// The text up to the nearest of the ends.
    std::optional<std::string_view> TakeUntil(Marks ends);
    /// Skips past the markers in turn, and takes what follows.
    std::optional<std::string_view> Take(Marks markers, Marks ends);

private:
    std::string_view _rest;
};

} // namespace MOX::AppStore
