#pragma once

#include <map>
#include <memory>

#include "engine/render/texture.h"
#include "engine/text/script.h"

namespace engine {

/// One font file. It is opened on first need; one that cannot be opened is warned of once and has no characters.
class Typeface {
public:
    /// White ink on nothing, cut to the ink.
    struct Print {
        Bitmap bitmap;
        /// From the start of the baseline to the bitmap's top left corner, in pixels, y up.
        Vec2 corner{0};
    };

    /// The one of that file, for the life of the process.
    static Typeface& Of(const std::string& file);
    explicit Typeface(std::string file);
    ~Typeface();

    bool Has(char32_t character);
    /// How far the pen moves over these characters, in font sizes.
    float Advance(const std::string& text, Script script);
    /// With an outline, the band of that many pixels on either side of the letters' edges.
    Print Render(const std::string& text, Script script, int pixelSize, int outline);

private:
    class Opened;
    /// Null when the file is no font.
    Opened* Open();

    std::string _file;
    bool _tried = false;
    std::unique_ptr<Opened> _opened;
    std::map<std::string, float> _advances;
};

} // namespace engine
