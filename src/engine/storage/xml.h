#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

namespace engine {

/// An element with its attributes and the elements in it. Text between the tags is not kept.
struct XmlElement {
    std::string name;
    /// A map of texts, which `ReadLeniently` turns into a plain object.
    Data attributes;
    std::vector<XmlElement> children;

    /// The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
};

/// The root element. Throws `DataError` on malformed text and on very deep nesting.
XmlElement ParseXml(std::string_view text);

} // namespace engine
