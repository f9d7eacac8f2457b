#pragma once

#include <optional>

#include <pugixml.hpp>

#include "engine/core/data.h"
#include "engine/core/math.h"

namespace packer {

/// An SVG file as it was read.
struct SvgText {
    engine::Source file;
    std::string text;
};

/// An SVG file's elements, and the values of their attributes. What is malformed throws `DataError` with its line.
class SvgDocument {
public:
    /// The text must outlive this.
    explicit SvgDocument(const SvgText& svg);

    pugi::xml_node Root() const { return _document.document_element(); }
    engine::Source SourceOf(pugi::xml_node element) const { return SourceAt(element.offset_debug()); }

    /// Nothing when the attribute is absent.
    std::optional<std::vector<float>> Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const;
    /// "x y width height".
    std::optional<engine::Rect> Area(pugi::xml_node element, const char* attribute) const;
    /// A number above zero, from the element or its nearest ancestor that has it.
    float Inherited(pugi::xml_node element, const char* attribute, float otherwise) const;
    /// From the element's own coordinates to those of the file.
    engine::Affine Placement(pugi::xml_node element) const;

private:
    engine::Source SourceAt(std::ptrdiff_t offset) const;
    engine::Affine OwnTransform(pugi::xml_node element) const;

    const SvgText& _svg;
    pugi::xml_document _document;
};

/// The element and all below it, in the order of the file.
std::vector<pugi::xml_node> ElementsOf(pugi::xml_node root);
bool IsNamed(pugi::xml_node element, std::string_view name);

} // namespace packer
