/*
 * Keeps the content's records in one lasting library and loads each when it is first asked for.
 * `Require` finds the slots of a path and has `Fill` run the loader for the slot's kind; while
 * that runs, further requests are noted in the slot's `uses`, which builds up a graph of what
 * needs what. `AssetsUsedBy` walks that graph. A kind may be registered after its resources are
 * added, but must be there before one of them is required.
 */
#include "engine/assets/resources.h"

#include <map>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/packed_data.h"
#include "engine/core/lasting.h"

namespace engine {
namespace {

struct Slot {
    Resource resource;
    Ref<Object> loaded;
    // Plain pointers will do because a multimap does not move its elements; erasing a slot would
    // leave them dangling.
    std::vector<Slot*> uses;
};

struct Library {
    /// By lower-case path.
    std::multimap<std::string, Slot> slots;
    std::map<std::string, Resources::Loader> loaders;
    /// Where the resource that is being loaded notes what it asks for.
    std::vector<Slot*>* uses = nullptr;
    Event<> releasing;
};

/// While it lasts, what is asked for is noted in one list.
class UseNotes {
public:
    // The lists nest like a stack: the enclosing one is put back at the end, also when an
    // exception passes through.
    explicit UseNotes(std::vector<Slot*>& uses) : _outer(std::exchange(Lasting<Library>().uses, &uses)) {}
    ~UseNotes() { Lasting<Library>().uses = _outer; }

private:
    std::vector<Slot*>* _outer;
};

void Fill(Slot& slot) {
    const auto loader = Lasting<Library>().loaders.find(slot.resource.kind);
    if (loader == Lasting<Library>().loaders.end())
        throw DataError(fmt::format("{} is of the unknown kind \"{}\"", slot.resource.path, slot.resource.kind));
    // An earlier attempt that threw may have left notes behind.
    slot.uses.clear();
    const UseNotes notes(slot.uses);
    try {
        // `loaded` is set when the loader publishes, not when it returns. Of two templates that
        // name each other, the second finds the first already there instead of filling it again.
        loader->second(slot.resource, [&](const Ref<Object>& object) { slot.loaded = object; });
    } catch (...) {
        // What was published before the failure is only half read and must not be handed out later
        // as if it were whole.
        DestroyImmediate(slot.loaded);
        throw;
    }
}

void GatherAssets(const std::vector<Slot*>& slots, std::set<Slot*>& seen, std::vector<Ref<Asset>>& assets) {
    for (Slot* slot : slots) {
        // Resources may refer to each other in a circle; a slot already seen ends the walk there.
        if (!seen.insert(slot).second) continue;
        if (const Ref<Asset> asset = slot->loaded.As<Asset>()) assets.push_back(asset);
        GatherAssets(slot->uses, seen, assets);
    }
}

} // namespace

Ref<Object> Resources::Require(std::string_view path, Accepts accepts) {
    Library& library = Lasting<Library>();
    // Several kinds may share a path, so its slots are tried until one is accepted. Those tried
    // before it get loaded too, since `accepts` needs the object itself.
    for (auto [at, end] = library.slots.equal_range(ToLower(path)); at != end; ++at) {
        Slot& slot = at->second;
        if (!slot.loaded) Fill(slot);
        if (!slot.loaded || !accepts(*slot.loaded)) continue;
        // By now `Fill` has put the caller's list back, so the use is noted for whoever asked and
        // not in the slot's own list.
        if (library.uses) library.uses->push_back(&slot);
        return slot.loaded;
    }
    return nullptr;
}

Ref<Object> Resources::TryLoad(std::string_view path, Accepts accepts) {
    Ref<Object> found;
    Guard(path, [&] { found = Require(path, accepts); });
    return found;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    // The slash keeps "Clients" from matching "ClientsOld/Cat", as the prefix becomes "clients/".
    const std::string prefix = ToLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    const auto& slots = Lasting<Library>().slots;
    std::vector<std::string> paths;
    // `upper_bound` jumps over other kinds at the same path, so a path is listed once.
    for (auto at = slots.lower_bound(prefix); at != slots.end() && at->first.starts_with(prefix);
         at = slots.upper_bound(at->first))
        paths.push_back(at->second.resource.path);
    return paths;
}

std::vector<Ref<Asset>> Resources::AssetsUsedBy(const std::function<void()>& work) {
    std::vector<Slot*> uses;
    const UseNotes notes(uses);
    work();
    std::set<Slot*> seen;
    std::vector<Ref<Asset>> assets;
    GatherAssets(uses, seen, assets);
    return assets;
}

std::function<void()> Resources::PutAside(const std::function<void()>& work) {
    std::vector<Slot*> aside;
    const UseNotes notes(aside);
    work();
    // The copied list joins whichever one is in force at the time of the call; without one,
    // nothing is noted.
    return [aside] {
        if (std::vector<Slot*>* uses = Lasting<Library>().uses) uses->insert(uses->end(), aside.begin(), aside.end());
    };
}

Event<>& Resources::Releasing() { return Lasting<Library>().releasing; }

void Resources::RegisterKind(std::string kind, Loader loader) {
    Lasting<Library>().loaders[std::move(kind)] = std::move(loader);
}

void Resources::Add(Resource resource) {
    auto& slots = Lasting<Library>().slots;
    std::string key = ToLower(resource.path);
    for (auto [at, end] = slots.equal_range(key); at != end; ++at)
        if (at->second.resource.kind == resource.kind)
            resource.data.Fail(fmt::format("there already is a {} \"{}\"", resource.kind, resource.path));
    slots.emplace(std::move(key), Slot{std::move(resource), {}, {}});
}

void Resources::Mount(const std::string& folder) {
    for (Resource& resource : ReadCatalogue(folder)) Add(std::move(resource));
}

} // namespace engine
