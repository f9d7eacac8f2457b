#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

/// Makes object trees from data or from an original, in two steps: first all objects and components, then all fields,
/// so that any of them can refer to any other. Nothing in them runs yet.
class TreeBuilder {
public:
    /// `body` must outlive `ReadFields`. Both throw `DataError`.
    Ref<SceneObject> Add(const std::string& name, const Data& body, Scene& scene,
                         const Ref<SceneObject>& parent = nullptr);
    void ReadFields();

    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    /// What `Instantiate` does.
    static Ref<SceneObject> Copy(const SceneObject& original, const Ref<SceneObject>& parent, std::optional<Pose> pose);

private:
    struct Unread {
        Ref<Component> component;
        const Data* fields;
    };
    struct Copying;

    static bool ReadProperty(SceneObject& object, std::string_view key, const Data& value);
    static Ref<SceneObject> CopyShape(const SceneObject& original, const Ref<SceneObject>& parent, Copying& copying);

    std::vector<Unread> _unread;
};

/// Calls `WhenLoaded`, and gives a refusal the file and line of the fields unless it names a place itself.
void FinishLoading(auto& loaded, const TypeInfo& type, const Data& fields) {
    try {
        loaded.WhenLoaded();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& refusal) {
        fields.Fail(std::string(type.name) + ": " + refusal.what());
    }
}

} // namespace engine
