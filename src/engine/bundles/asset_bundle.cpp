/*
 * Reads and writes zip archives of content and makes assets from their entries. `Open` checks the
 * archive and copies the entries it takes into memory; the `Load` methods then find an entry by
 * name and kind, and for sounds and pictures make the asset at the first request and keep it in
 * the entry. `Unload` ends this for good, as the bytes are gone. A manifest travels as one text
 * entry and is parsed again at each request.
 */
#include "engine/bundles/asset_bundle.h"

#include <zip.h>

#include <utility>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/net/encoding.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::size_t kHashDigits = 32;
/// Of all that a bundle unpacks to: an archive that claims more is refused before anything is read.
constexpr zip_uint64_t kMostUnpackedBytes = 512ULL << 20;
constexpr std::size_t kWordDigits = 8;

// Reads four words of eight digits, the first digit of each being the highest: "0000001f" gives 1,
// then 1 * 16 + 15 = 31. One wrong digit or a wrong length refuses the whole hash.
std::optional<BundleVersion> ParseHash(std::string_view digits) {
    if (digits.size() != kHashDigits) return std::nullopt;
    BundleVersion hash{};
    for (std::size_t word = 0; word < hash.size(); ++word) {
        std::uint32_t value = 0;
        for (const char digit : digits.substr(word * kWordDigits, kWordDigits)) {
            const int nibble = digit >= '0' && digit <= '9'   ? digit - '0'
                               : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                               : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                              : -1;
            if (nibble < 0) return std::nullopt;
            value = value << 4 | std::uint32_t(nibble);
        }
        hash[word] = value;
    }
    return hash;
}

/// A name that stays inside the archive: no root, no drive, no way up, no backslash.
bool IsPlainEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos)
        return false;
    // Whole parts are compared, so "a/../b" is refused while "a..b.txt" passes.
    for (const std::string_view part : Split(name, '/'))
        if (part == "..") return false;
    return true;
}

// Gives an entry's asset name and its kind as a number: "sounds/Bark.OGG" becomes "Bark" and 0.
// The numbers are cast to `AssetBundle::Kind`, so they must follow the order of that enum. The
// manifest has no ending and is matched by its exact name; a file such as ".png", with nothing
// before the dot, is no asset.
std::optional<std::pair<std::string, int>> AssetOf(std::string_view entry) {
    static const std::pair<std::string_view, int> kEndings[] = {{".ogg", 0},  {".png", 1}, {".jpg", 1}, {".txt", 2},
                                                                {".json", 2}, {".csv", 2}, {".xml", 2}};
    const std::string_view file = entry.substr(entry.rfind('/') + 1);
    if (file == BundleManifest::kEntry) return std::pair{std::string(file), 2};
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string ending = ToLower(file.substr(dot));
    for (const auto& [known, kind] : kEndings)
        if (ending == known) return std::pair{std::string(file.substr(0, dot)), kind};
    return std::nullopt;
}

// Discarding frees the archive without writing anything back, which is enough for one opened to be
// read.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

} // namespace

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text) {
    BundleManifest manifest;
    for (std::string_view line : Split(text, '\n')) {
        line = Trim(line);
        if (line.empty()) continue;
        // The last space divides the line, so a name may hold spaces itself: "big dogs" followed
        // by a hash is read whole.
        const std::size_t space = line.rfind(' ');
        if (space == std::string_view::npos) return std::nullopt;
        const std::optional<BundleVersion> hash = ParseHash(line.substr(space + 1));
        const std::string_view name = Trim(line.substr(0, space));
        if (!hash || name.empty()) return std::nullopt;
        manifest.Add(std::string(name), *hash);
    }
    return manifest;
}

std::string BundleManifest::Write() const {
    std::string text;
    // The zeros in front matter: `ParseHash` wants exactly 32 digits, so 31 has to be written as
    // "0000001f".
    for (const auto& [name, hash] : _bundles)
        text += fmt::format("{} {:08x}{:08x}{:08x}{:08x}\n", name, hash[0], hash[1], hash[2], hash[3]);
    return text;
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& bundle : _bundles) names.push_back(bundle.first);
    return names;
}

BundleVersion BundleManifest::GetAssetBundleHash(std::string_view name) const {
    // If a name was added twice, the earlier entry wins.
    for (const auto& [listed, hash] : _bundles)
        if (listed == name) return hash;
    return {};
}

void BundleManifest::Add(std::string name, const BundleVersion& hash) { _bundles.emplace_back(std::move(name), hash); }

// An MD5 in hexadecimal has 32 digits, just what `ParseHash` asks for, so its result can be
// dereferenced.
BundleVersion BundleManifest::HashOf(std::string_view bytes) { return *ParseHash(Md5Hex(bytes)); }

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::string_view bytes, std::string* problem) {
    const auto fail = [&](std::string why) -> std::shared_ptr<AssetBundle> {
        if (problem) *problem = std::move(why);
        return nullptr;
    };
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It does not copy it either, so `bytes` must stay
    // valid until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) return fail(zip_error_strerror(&error));
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        // The archive owns the source only once it has opened; after a failure it is still ours to
        // free.
        zip_source_free(source);
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return fail("not a bundle: " + why);
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_name = std::move(name);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    zip_uint64_t unpacked = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return fail("a damaged entry");
        const std::string_view entry = stat.name ? stat.name : "";
        const auto asset = IsPlainEntryName(entry) ? AssetOf(entry) : std::nullopt;
        if (!asset) continue;
        unpacked += stat.size;
        // Checked before the memory is allocated. The entry's own size is tested as well, because
        // a huge one could wrap the sum round to a small number.
        if (stat.size > kMostUnpackedBytes || unpacked > kMostUnpackedBytes) return fail("too large to unpack");
        std::string content(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive.get(), zip_uint64_t(index), 0);
        const zip_int64_t read = file ? zip_fread(file, content.data(), content.size()) : -1;
        // Closing checks the entry's CRC.
        const bool whole = file && zip_fclose(file) == 0 && read == zip_int64_t(content.size());
        if (!whole) return fail(fmt::format("the entry {} is damaged", entry));
        // `made` stays empty here; the asset is made by the `Load` methods.
        bundle->_entries.push_back({asset->first, Kind(asset->second), std::move(content), nullptr});
    }
    return bundle;
}

std::string AssetBundle::Pack(const std::vector<std::pair<std::string, std::string>>& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error(zip_error_strerror(&error));
    // `zip_close` gives up the archive's hold on the target, and this second hold keeps the
    // finished bytes there to be read back.
    zip_source_keep(target);
    for (const auto& [name, bytes] : files) {
        // Only the address is taken: the bytes are read in `zip_close`, so `files` has to stay
        // unchanged until then.
        zip_source_t* entry = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), entry, ZIP_FL_ENC_UTF_8);
        // Once added, the entry belongs to the archive; one that was refused does not.
        if (index < 0) zip_source_free(entry);
        // Ogg, PNG and JPEG are compressed already, so deflating them again would gain next to
        // nothing.
        const bool packed = AssetOf(name) && AssetOf(name)->second == int(Kind::Text);
        if (index >= 0)
            zip_set_file_compression(archive, zip_uint64_t(index), packed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        // An archive that failed to close still exists and has to be discarded, after which our
        // own hold on the target is released.
        zip_discard(archive);
        zip_source_free(target);
        throw std::runtime_error(why);
    }
    std::string packed;
    if (zip_source_open(target) == 0) {
        zip_stat_t stat;
        zip_source_stat(target, &stat);
        packed.resize(stat.size);
        zip_source_read(target, packed.data(), stat.size);
        zip_source_close(target);
    }
    zip_source_free(target);
    return packed;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) names.push_back(entry.asset);
    return names;
}

bool AssetBundle::Contains(std::string_view asset) const {
    // Looks at the name alone, so this can be true while `LoadClip` finds nothing because the
    // entry is a picture.
    return std::ranges::any_of(_entries, [&](const Entry& entry) { return EqualsIgnoreCase(entry.asset, asset); });
}

AssetBundle::Entry* AssetBundle::Find(std::string_view asset, Kind kind) {
    // The kind is part of the search because "Bark.ogg" and "Bark.png" are both named "Bark". Of
    // two with the same name and kind, the first in the archive is found.
    for (Entry& entry : _entries)
        if (entry.kind == kind && EqualsIgnoreCase(entry.asset, asset)) return &entry;
    return nullptr;
}

const AssetBundle::Entry* AssetBundle::Find(std::string_view asset, Kind kind) const {
    // Casting const away is harmless here, as the other `Find` changes nothing.
    return const_cast<AssetBundle*>(this)->Find(asset, kind);
}

// Later calls return the clip kept in `made`, since the entry's bytes went with the first. After
// `Unload` that is empty, and so is the result.
Ref<SoundClip> AssetBundle::LoadClip(std::string_view asset) {
    Entry* entry = Find(asset, Kind::Sound);
    if (!entry) return nullptr;
    // The clip keeps the bytes from now on, so they are moved, not copied.
    if (!entry->made && !_unloaded) entry->made = SoundClip::FromBytes(entry->asset, std::exchange(entry->bytes, {}));
    return entry->made.As<SoundClip>();
}

Ref<Sprite> AssetBundle::LoadSprite(std::string_view asset) {
    Entry* entry = Find(asset, Kind::Picture);
    if (!entry) return nullptr;
    if (!entry->made && !_unloaded) {
        std::optional<Bitmap> picture = DecodePicture(entry->bytes);
        // Nothing is kept for a picture that cannot be decoded, so the next request tries again.
        if (!picture) return nullptr;
        const Ref<Sprite> sprite = Sprite::Of(Asset::Create<Texture>(std::move(*picture)));
        sprite->SetName(entry->asset);
        entry->made = sprite;
    }
    return entry->made.As<Sprite>();
}

std::optional<std::string> AssetBundle::LoadText(std::string_view asset) const {
    const Entry* entry = Find(asset, Kind::Text);
    // Unloading empties the bytes but leaves the entries, so without this test an unloaded text
    // would look like an empty one.
    if (!entry || _unloaded) return std::nullopt;
    return entry->bytes;
}

std::optional<BundleManifest> AssetBundle::LoadManifest() const {
    const std::optional<std::string> text = LoadText(BundleManifest::kEntry);
    return text ? BundleManifest::Parse(*text) : std::nullopt;
}

std::vector<std::string> AssetBundle::ClipNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries)
        if (entry.kind == Kind::Sound) names.push_back(entry.asset);
    return names;
}

// The flag keeps the `Load` methods from making assets out of the emptied bytes. Assets that are
// not destroyed live on without the bundle, which merely drops its references. The entries stay,
// so the names can still be listed.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    _unloaded = true;
    for (Entry& entry : _entries) {
        if (unloadAllLoadedObjects && entry.made) DestroyImmediate(entry.made);
        entry.bytes = {};
        entry.made = nullptr;
    }
}

} // namespace engine
