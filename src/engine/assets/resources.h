#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data.h"
#include "engine/core/event.h"

namespace engine {

/// One line of the content's catalogue.
struct Resource {
    /// "Clients/DogBoy": folders and a name, without a file ending.
    std::string path;
    /// Which loader makes it.
    std::string kind;
    /// The file that holds it, if it has one.
    std::string file;
    /// What else its loader needs.
    Data data;

    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
};

/// The game's content, found by path, ignoring letter case. Each resource is loaded once and then shared.
/// A template is loaded as a `SceneObject`.
class Resources {
public:
    /// Makes a resource and hands it to `publish` as early as it can, so that resources may refer to each other.
    using Publish = std::function<void(const Ref<Object>&)>;
    using Loader = std::function<void(const Resource&, const Publish& publish)>;
    using Accepts = bool (*)(const Object&);

    /// Empty when there is no `T` at that path; one that is damaged is logged as well.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return TryLoad(path, &IsA<T>).template As<T>();
    }

    /// Every `T` in the folder and below it, in name order.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> found;
        for (const std::string& path : List(folder))
            if (const Ref<T> resource = Load<T>(path)) found.push_back(resource);
        return found;
    }

    /// The paths in the folder and below it, in name order; all of them for "".
    static std::vector<std::string> List(std::string_view folder);
    /// Like `Load`, but a damaged resource throws.
    static Ref<Object> Require(std::string_view path, Accepts accepts);
    /// Runs `work`, and lists the assets that it asked for, with those that they use in turn.
    static std::vector<Ref<Asset>> AssetsUsedBy(const std::function<void()>& work);
    /// Runs `work`. What it asks for counts as used not now, but by whoever calls the result.
    static std::function<void()> PutAside(const std::function<void()>& work);

    /// Asks the facilities to let go of heavy data that is no longer needed. It comes back by itself when it is.
    static void ReleaseUnused() { Releasing()(); }
    static Event<>& Releasing();

    static void RegisterKind(std::string kind, Loader loader);
    /// Throws `DataError` when that path already holds one of the kind.
    static void Add(Resource resource);
    /// Adds all that the packer left in that folder. Throws when it holds no catalogue.
    static void Mount(const std::string& folder);

private:
    static Ref<Object> TryLoad(std::string_view path, Accepts accepts);
};

} // namespace engine
