/*
 * Turns the names in data into objects. Scope::Resolve asks Resources for assets; for the rest
 * NamedObject finds a scene object, and WantedOn picks that object or its component. Plain names
 * are sought outwards from the origin by FindNearest, which refuses a tie rather than choosing.
 */
#include "engine/scene/references.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

// Searches breadth first, one whole level at a time, and gives every match of the first level that
// has any, so the caller can notice a tie.
Objects ShallowestMatches(Objects level, const std::function<bool(const SceneObject&)>& matches) {
    Objects found;
    while (found.empty() && !level.empty()) {
        Objects below;
        for (const Ref<SceneObject>& object : level) {
            if (matches(*object)) found.push_back(object);
            below.insert(below.end(), object->Children().begin(), object->Children().end());
        }
        level = std::move(below);
    }
    return found;
}

/// The object itself, or its component, whichever is wanted.
Ref<Object> WantedOn(const SceneObject& object, const Scope::Wanted& wanted) {
    if (wanted.accepts(object)) return const_cast<SceneObject*>(&object);
    for (const Ref<Component>& component : object.Components())
        if (wanted.accepts(*component)) return component;
    return nullptr;
}

Ref<SceneObject> NamedObject(const Ref<SceneObject>& origin, const Data& name, const Scope::Wanted& wanted) {
    if (name.IsMap()) {
        name.ExpectKeys({"template"});
        const std::string& path = name["template"].AsText();
        const Ref<SceneObject> root = Resources::Require(path, &IsA<SceneObject>).As<SceneObject>();
        if (!root) name.Fail(fmt::format("there is no template \"{}\"", path));
        return root;
    }
    const std::string& path = name.AsText();
    if (!origin) name.FailExpecting("{template: PATH}");
    // The own object and its parent are returned without a look at what they hold; Resolve checks
    // that afterwards. For an origin without a parent, ".." goes on as an ordinary name.
    if (path == ".") return origin;
    if (path == ".." && origin->Parent()) return origin->Parent();
    // The wanted kind is part of the match, so a nearer object of the same name that lacks the
    // component neither hides the right one nor causes a tie.
    const auto matches = [&](const SceneObject& object) { return GoesBy(object, path) && WantedOn(object, wanted); };
    return FindNearest(origin, matches, name, fmt::format("{} \"{}\"", wanted.type, path));
}

} // namespace

Ref<SceneObject> FindNearest(const Ref<SceneObject>& origin, const std::function<bool(const SceneObject&)>& matches,
                             const Data& asked, std::string_view sought) {
    Objects found;
    // Each turn searches the whole tree below one ancestor. From A/B/C that is C and all below it,
    // then B's tree with C's siblings, then A's.
    for (Ref<SceneObject> ring = origin; ring && found.empty(); ring = ring->Parent())
        found = ShallowestMatches({ring}, matches);
    if (found.empty() && origin->GetScene() != Stage::Shelf())
        found = ShallowestMatches(origin->GetScene()->Roots(), matches);

    if (found.empty()) asked.Fail(fmt::format("there is no {}", sought));
    // Only matches at the same depth of the same search compete; a nearer one hides those farther
    // off without an error.
    if (found.size() > 1) asked.Fail(fmt::format("{} may be {} or {}", sought, found[0]->Path(), found[1]->Path()));
    return found.front();
}

// Matches from the end of the path upwards. For "Menu/Panel", an object Panel leaves "Menu/", and
// its parent must then go by "Menu". For "BigPanel" it leaves "Big", which has no slash, so it
// fails.
bool GoesBy(const SceneObject& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    return path.ends_with('/') && object.Parent() && GoesBy(*object.Parent(), path.substr(0, path.size() - 1));
}

Ref<Object> Scope::Resolve(const Data& name, const Wanted& wanted) const {
    if (wanted.isAsset) {
        const Ref<Object> asset = Resources::Require(name.AsText(), wanted.accepts);
        if (!asset) name.Fail(fmt::format("there is no {} \"{}\"", wanted.type, name.AsText()));
        return asset;
    }
    const Ref<SceneObject> object = NamedObject(origin, name, wanted);
    const Ref<Object> found = WantedOn(*object, wanted);
    if (!found) name.Fail(fmt::format("\"{}\" has no {}", object->Name(), wanted.type));
    return found;
}

} // namespace engine
