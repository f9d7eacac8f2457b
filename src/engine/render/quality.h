#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

/// How finely pictures are sampled where they are drawn smaller than they are.
class Quality {
public:
    struct Level {
        std::string_view name;
        /// Added to the number of halvings that suits the size on screen: lower is sharper, and reads more memory.
        float mipmapBias;
        /// Blending two sizes hides the step between them in a zoom, at twice the cost without a GPU.
        bool blendsMipmaps;
    };
    static constexpr std::array kLevels{Level{"Low", 0.5f, false}, Level{"Medium", -0.4f, false},
                                        Level{"High", -0.4f, true}};

    /// An index of `kLevels`.
    static int Current() { return _current; }
    /// An index out of range gives the nearest level.
    static void Set(int level) { _current = std::clamp(level, 0, int(kLevels.size()) - 1); }

private:
    static inline int _current = 1;
};

} // namespace engine
