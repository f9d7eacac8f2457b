/*
 * Turns YAML text into `Data` by walking the nodes of yaml-cpp, giving each value the line it
 * belongs to. Errors of the parser are turned into failures at a place in the file, like those
 * found during the walk.
 */
#include "engine/assets/yaml.h"

#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

/// Deeper than this, an alias must be pointing at its own ancestor.
constexpr int kDeepest = 100;

Data Convert(const YAML::Node& node, Source source, int depth) {
    // The root has depth 0, so a hundred levels below it still pass.
    if (depth > kDeepest) source.Fail("nested too deeply");
    const auto at = [&](const YAML::Node& other) { return Source{source.file, other.Mark().line + 1}; };

    Data data;
    if (node.IsScalar()) {
        data = node.Scalar();
    } else if (node.IsSequence()) {
        data = Data::List();
        // An empty item takes the place of its list instead of its own mark.
        for (const YAML::Node& item : node) data.Add(Convert(item, item.IsNull() ? source : at(item), depth + 1));
    } else if (node.IsMap()) {
        data = Data::Map();
        for (const auto& entry : node) {
            const Source place = at(entry.first);
            if (!entry.first.IsScalar()) place.Fail("a key must be a plain name");
            const std::string& key = entry.first.Scalar();
            if (data.Find(key)) place.Fail("\"" + key + "\" stands twice");
            data.Append(key, Convert(entry.second, place, depth + 1));
        }
    }
    data.source = source;
    return data;
}

} // namespace

Data ParseYaml(const std::string& text, std::string_view file) {
    try {
        return Convert(YAML::Load(text), Source::At(file, 1), 0);
    } catch (const YAML::Exception& error) {
        Source::At(file, error.mark.line + 1).Fail(error.msg);
    }
}

} // namespace engine
