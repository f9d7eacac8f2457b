#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit hash that tells the versions of a content bundle apart.
using BundleVersion = std::array<std::uint32_t, 4>;

/// The downloaded bundles, in the cache folder: a folder for each name, a file for each version.
class BundleCache {
public:
    /// Inside the cache, whatever the name holds.
    static std::string FileOf(std::string_view name, const BundleVersion& version);
    /// What cannot be removed stays.
    static void RemoveOtherVersions(std::string_view name, const BundleVersion& kept);
};

} // namespace engine
