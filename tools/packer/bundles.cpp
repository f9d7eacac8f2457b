/*
 * Packs the .ogg files of each language folder, and those shared by all languages, into one bundle
 * each. The bundles are built in memory and sorted by name, then written next to a manifest bundle
 * that lists the hash of each.
 */
#include "packer/bundles.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/bundles/asset_bundle.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace packer {

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

/// The sounds of a folder, by file name; two of one name would be one asset.
Files SoundsIn(const fs::path& folder) {
    // Keyed in lower case, and by name without the subfolder, so "a/Hit.ogg" and "b/hit.ogg"
    // clash.
    std::map<std::string, std::string> byName;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".ogg") continue;
        const std::string name = entry.path().filename().string();
        if (!byName.emplace(ToLower(name), name).second)
            throw std::runtime_error(entry.path().string() + ": a second sound named " + name + " in one bundle");
    }
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".ogg")
            files.emplace_back(entry.path().filename().string(), ReadFile(entry.path().string()));
    // Directories are listed in no fixed order; sorting keeps that order out of the bundle's bytes
    // and thus out of its hash.
    std::ranges::sort(files);
    return files;
}

void WriteIfChanged(const fs::path& file, const std::string& bytes) {
    // An unchanged file keeps its time of writing.
    if (fs::exists(file) && ReadFile(file.string()) == bytes) return;
    WriteFile(file.string(), bytes);
}

} // namespace

void PackBundles(const fs::path& sounds, const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> bundles;
    const fs::path languages = sounds / "MultiLanguage";
    if (fs::is_directory(languages))
        for (const auto& language : fs::directory_iterator(languages))
            if (language.is_directory())
                bundles.emplace_back(ToLower(language.path().filename().string()) + ".locale",
                                     AssetBundle::Pack(SoundsIn(language.path())));
    if (fs::is_directory(sounds / "NonLanguage"))
        bundles.emplace_back("nonlanguage.locale", AssetBundle::Pack(SoundsIn(sounds / "NonLanguage")));
    // Without sounds neither the folder nor a manifest is made.
    if (bundles.empty()) return;
    std::ranges::sort(bundles);

    fs::create_directories(folder);
    BundleManifest manifest;
    for (const auto& [name, bytes] : bundles) {
        manifest.Add(name, BundleManifest::HashOf(bytes));
        WriteIfChanged(folder / name, bytes);
    }
    // The manifest bundle is named after the folder, whose path must not end in a separator, as
    // filename() would then be empty.
    const std::string manifestName = folder.filename().string();
    WriteIfChanged(folder / manifestName, AssetBundle::Pack({{std::string(BundleManifest::kEntry), manifest.Write()}}));
}

} // namespace packer
