/*
 * Turns picture bytes into textures and sprites, encodes textures again, and keeps icons on disk
 * by alias. CacheLikeIconFor writes a PNG, which comes back through TryLoadIconFor, TryLoadSprite
 * and TryLoad; both ends ask ConstSettings for the path, so they agree on the file. The loaders
 * signal failure with false and an empty result.
 */
#include "framework/core/texture_utils.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/storage/file_operations.h"
#include "framework/core/exceptions.h"
#include "framework/services/const_settings.h"

namespace MOX {

using namespace engine;

namespace {

constexpr int kBlankSide = 2;

Ref<Texture> TextureOf(Bitmap bitmap) { return Asset::Create<Texture>(std::move(bitmap)); }

} // namespace

bool Texture2DUtils::TryLoad(const std::string& path, Ref<Texture>& result) {
    // Cleared before any exit, so the caller is not left holding a texture from an earlier load.
    result = nullptr;
    if (!FileExists(path)) return false;
    try {
        // A file cut short or overwritten must not pass for a picture, or the cache would keep it for good.
        std::optional<Bitmap> picture = DecodePicture(ReadFile(path));
        // Thrown so that undecodable bytes are logged in the same handler as a failed read.
        if (!picture) throw std::runtime_error("The file holds no PNG or JPG picture: " + path);
        result = TextureOf(std::move(*picture));
        return true;
    } catch (const std::exception& e) {
        Utils::LogException(e, "Read texture");
        result = nullptr;
        return false;
    }
}

Ref<Texture> Texture2DUtils::Create(std::string_view data, TextureFormat /*format*/) {
    std::optional<Bitmap> picture = DecodePicture(data);
    return TextureOf(picture ? std::move(*picture) : Bitmap(kBlankSide, kBlankSide));
}

std::string Texture2DUtils::EncodeToPNG(const Ref<Texture>& texture) { return EncodePng(texture->Pixels()); }

std::string Texture2DUtils::EncodeToJPG(const Ref<Texture>& texture) { return EncodeJpg(texture->Pixels()); }

void Texture2DUtils::CacheLikeIconFor(std::string_view alias, const Ref<Texture>& icon) {
    const std::optional<std::string> path = ConstSettings::GetStorageIconPath(alias);
    if (!path) return;
    try {
        // Encoding happens inside the try as well, so its exceptions are logged like those of the
        // write.
        WriteFile(*path, EncodeToPNG(icon));
    } catch (const std::exception& e) {
        Utils::LogException(e, "Save Icon.");
    }
}

bool Texture2DUtils::TryLoadSprite(const std::string& path, Ref<Sprite>& result) {
    result = nullptr;
    // A missing file has to leave here: TryLoad also answers false for it, and that would be
    // logged as damage below.
    if (!FileExists(path)) return false;
    Ref<Texture> texture;
    if (TryLoad(path, texture)) {
        result = Sprite::Of(texture, Vec2(0.5f));
        return true;
    }
    Log::Error("Can't read content at " + path);
    try {
        // With the file gone, the next load takes the quiet missing-file exit instead of failing
        // on the same bytes again.
        RemoveFile(path);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Delete corrupted cache");
    }
    return false;
}

bool Texture2DUtils::TryLoadIconFor(std::string_view alias, Ref<Sprite>& result) {
    const std::optional<std::string> path = ConstSettings::GetStorageIconPath(alias);
    if (!path) {
        // TryLoadSprite, which otherwise clears the result, is not reached without a path.
        result = nullptr;
        return false;
    }
    return TryLoadSprite(*path, result);
}

} // namespace MOX
