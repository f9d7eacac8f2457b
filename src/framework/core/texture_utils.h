#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "framework/core/mox.h"

namespace MOX {

enum class TextureFormat { RGBA32 };

/// Pictures in files: reading and writing them, and the cache of the icons of our other games.
/// Nothing here throws; failures are logged.
class Texture2DUtils {
public:
    /// False, with no texture, when the file is missing or does not hold a picture.
    static bool TryLoad(const std::string& path, Ref<Texture>& result);
    /// Bytes that hold no picture give a blank texture of 2 by 2.
    static Ref<Texture> Create(std::string_view data, TextureFormat format);
    static std::string EncodeToPNG(const Ref<Texture>& texture);
    static std::string EncodeToJPG(const Ref<Texture>& texture);

    static void CacheLikeIconFor(std::string_view alias, const Ref<Texture>& icon);
    /// A file that is there but cannot be read is a damaged cache entry, and is deleted.
    static bool TryLoadSprite(const std::string& path, Ref<Sprite>& result);
    static bool TryLoadIconFor(std::string_view alias, Ref<Sprite>& result);
};

} // namespace MOX
