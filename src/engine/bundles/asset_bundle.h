#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/sound/sound_clip.h"
#include "engine/storage/bundle_cache.h"

namespace engine {

/// The list of every bundle of a release, each with the hash of its content, as the bundle "AssetBundleManifest"
/// entry holds it: one line a bundle, its name, a space and 32 hexadecimal digits.
class BundleManifest {
public:
    static constexpr std::string_view kEntry = "AssetBundleManifest";

    /// Empty on text that is not such a list.
    static std::optional<BundleManifest> Parse(std::string_view text);
    std::string Write() const;

    /// In the order of the list.
    std::vector<std::string> GetAllAssetBundles() const;
    /// All zero for a name that is not listed.
    BundleVersion GetAssetBundleHash(std::string_view name) const;
    void Add(std::string name, const BundleVersion& hash);

    /// The hash of some bytes, for the packer.
    static BundleVersion HashOf(std::string_view bytes);

private:
    std::vector<std::pair<std::string, BundleVersion>> _bundles;
};

/// A content bundle: a zip of data, never of code. Sounds (.ogg), pictures (.png, .jpg) and texts (.txt, .json,
/// .csv, .xml) are taken, by their file name without the ending; any other entry, and any entry whose name would
/// climb out of the archive, is passed over. Entry names are never used as paths.
class AssetBundle {
public:
    /// Reads every entry that it takes, so that nothing is read later. Empty, with the reason, for bytes that are
    /// not a whole zip. Safe on any thread: it makes no asset.
    static std::shared_ptr<AssetBundle> Open(std::string name, std::string_view bytes, std::string* problem = nullptr);
    /// A zip of those files, by name, in that order; sounds and pictures are stored as they are, texts compressed.
    static std::string Pack(const std::vector<std::pair<std::string, std::string>>& files);

    const std::string& name() const { return _name; }
    /// The names of the assets, in the archive's order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view asset) const;

    /// The asset of that name and kind, made once; empty when there is none. Names ignore letter case.
    Ref<SoundClip> LoadClip(std::string_view asset);
    Ref<Sprite> LoadSprite(std::string_view asset);
    std::optional<std::string> LoadText(std::string_view asset) const;
    std::optional<BundleManifest> LoadManifest() const;
    /// The names of its sounds, in the archive's order.
    std::vector<std::string> ClipNames() const;

    /// Lets go of its bytes; with `unloadAllLoadedObjects` the assets made from it are destroyed as well.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return _unloaded; }

private:
    enum class Kind { Sound, Picture, Text };
    struct Entry {
        std::string asset;
        Kind kind;
        std::string bytes;
        Ref<Object> made;
    };

    Entry* Find(std::string_view asset, Kind kind);
    const Entry* Find(std::string_view asset, Kind kind) const;

    std::string _name;
    std::vector<Entry> _entries;
    bool _unloaded = false;
};

} // namespace engine
