#pragma once

#include <functional>
#include <string_view>

#include "engine/core/data.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Finds the object that data means, looking at `origin` and below it first, then below each ancestor in turn, then in
/// the whole scene; so a template's names keep their meaning wherever it is nested. In the first of those rings that
/// holds a match the shallowest wins. Throws `DataError` at `asked` when there is none, or two that are equally near.
Ref<SceneObject> FindNearest(const Ref<SceneObject>& origin, const std::function<bool(const SceneObject&)>& matches,
                             const Data& asked, std::string_view sought);

/// Whether the object's path ends with these names.
bool GoesBy(const SceneObject& object, std::string_view path);

} // namespace engine
