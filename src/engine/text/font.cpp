/*
 * Finds a typeface that has a given character: the font's own file comes first, then a fixed chain
 * of font files in order. The chain and the default font live in one shared object, which is
 * reached through `Lasting`.
 */
#include "engine/text/font.h"

#include <array>

#include "engine/core/lasting.h"
#include "engine/scene/fields.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

struct Family {
    Typeface &regular, &bold;

    Family(const std::string& regularFile, const std::string& boldFile)
        : regular(Typeface::Of(kFolder + regularFile)), bold(Typeface::Of(kFolder + boldFile)) {}
    // Both weights come from the same file, so bold text gets the regular face here.
    explicit Family(const std::string& onlyFile) : Family(onlyFile, onlyFile) {}
    Typeface& Face(bool isBold) const { return isBold ? bold : regular; }

    static constexpr const char* kFolder = "/usr/share/fonts/";
};

struct BuiltIn {
    Ref<Font> font;
    std::array<Family, 5> families{
        Family("truetype/comfortaa/Comfortaa-Regular.ttf", "truetype/comfortaa/Comfortaa-Bold.ttf"),
        Family("opentype/lemonada/Lemonada-Regular.otf", "opentype/lemonada/Lemonada-Bold.otf"),
        Family("truetype/lohit-devanagari/Lohit-Devanagari.ttf"),
        Family("truetype/wqy/wqy-microhei.ttc"),
        Family("truetype/dejavu/DejaVuSans.ttf", "truetype/dejavu/DejaVuSans-Bold.ttf"), // arrows and other signs
    };
};

} // namespace

Ref<Font> Font::Default() {
    Ref<Font>& font = Lasting<BuiltIn>().font;
    // Made at the first call, and made anew if the reference no longer holds a font. Its paths
    // stay empty, so `FaceFor` goes straight to the chain.
    if (font) return font;
    font = Asset::Create<Font>();
    font->SetName("Default");
    return font;
}

Typeface& Font::FaceFor(char32_t character, bool isBold) const {
    const std::string& own = isBold && !bold.empty() ? bold : regular;
    // Decided for each character, so one word may be set in several faces.
    if (!own.empty() && Typeface::Of(own).Has(character)) return Typeface::Of(own);
    const auto& families = Lasting<BuiltIn>().families;
    for (const Family& family : families)
        if (family.Face(isBold).Has(character)) return family.Face(isBold);
    return families.front().Face(isBold);
}

void Font::Describe(Fields& fields) { fields("regular", regular)("bold", bold); }

} // namespace engine
