#pragma once

#include <functional>

#include "packer/variables.h"

namespace packer {

/// Turns scenes and templates as they are written, with nesting, overrides and repeats, into plain trees of objects.
/// Every value keeps the file and line it was written at. Throws `DataError`.
class Expander {
public:
    /// Gives a template's document by its path, or null.
    using FindTemplate = std::function<const engine::Data*(std::string_view path)>;

    explicit Expander(FindTemplate findTemplate) : _findTemplate(std::move(findTemplate)) {}

    engine::Data Scene(const engine::Data& roots) { return Children(roots, {}); }
    /// `given` takes the place of the defaults under the template's `params`.
    engine::Data Template(const engine::Data& document, const engine::Data& given = {});

private:
    engine::Data Body(const engine::Data& body, Variables variables);
    engine::Data Children(const engine::Data& children, const Variables& variables);
    engine::Data Nested(const engine::Data& path, const engine::Data& given);

    FindTemplate _findTemplate;
    std::vector<const engine::Data*> _open;
};

} // namespace packer
