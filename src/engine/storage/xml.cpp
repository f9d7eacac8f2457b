/*
 * Parses XML text with pugixml and copies the result into a tree of plain elements. The copy is
 * recursive and takes names, attributes and child elements; text, comments and other nodes are
 * passed over.
 */
#include "engine/storage/xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int kDeepestNesting = 128;

XmlElement Convert(const pugi::xml_node& node, int depth) {
    // The root is at depth 1, so 128 levels pass and the 129th throws, which bounds the recursion.
    if (depth > kDeepestNesting) throw DataError("XML is nested too deeply");
    XmlElement element{node.name(), Data::Map(), {}};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.Append(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
    return element;
}

} // namespace

const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const XmlElement& child : children)
        if (child.name == childName) return &child;
    return nullptr;
}

XmlElement ParseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw DataError(fmt::format("malformed XML at byte {}: {}", parsed.offset, parsed.description()));
    // A root exists here, because pugixml reports a document without one as a parse error.
    return Convert(document.document_element(), 1);
}

} // namespace engine
