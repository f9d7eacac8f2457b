#pragma once

#include "engine/assets/asset.h"

namespace engine {

class Typeface;

/// The files that a text is set in. Characters that they lack come from the built-in font and its fallbacks.
class Font : public Asset {
public:
    /// Paths of font files. An empty `bold` means `regular`; an empty `regular`, the built-in font.
    std::string regular, bold;

    /// The built-in font.
    static Ref<Font> Default();

    /// The first that has this character; where none has, the one whose empty box stands in.
    Typeface& FaceFor(char32_t character, bool isBold) const;

    void Describe(Fields& fields) override;
};

} // namespace engine
