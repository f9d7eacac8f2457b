#pragma once

#include "engine/assets/resources.h"

namespace engine {

class Scene;

/// A scene of the content, from which `Stage` builds it anew for every load.
class ScenePlan : public Asset {
public:
    static constexpr std::string_view kFolder = "Scenes";

    explicit ScenePlan(const Resource& resource) : _resource(resource) {}

    /// Throws `DataError` at the first thing that is wrong in it.
    void Build(Scene& scene) const;

private:
    const Resource& _resource;
};

/// The kinds "scene", "template", "text" and "asset": a YAML file whose one key names an asset type.
void RegisterDocumentKinds();

} // namespace engine
