/*
 * Gathers the names that the packed content offers and answers whether a given name is among them.
 * The constructor does all the reading, through Resources and the catalogue, and the queries
 * afterwards only look into what it filled. Documents are read raw to find bound calls, while
 * templates and scenes are also walked as objects, which yields names, tags, component types and
 * field values. Has picks its rule by kind, since sounds, resources, skins, object paths and text
 * keys are not matched like plain names.
 */
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"
#include "engine/assets/packed_data.h"
#include "engine/assets/scene_plan.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/storage/json.h"

namespace names {

using namespace engine;
namespace fs = std::filesystem;
using Names = std::set<std::string, std::less<>>;

// The order must match kKindNames, which is indexed by the enumerator's number: Tag is 3 and reads
// "tag". A new kind goes into the same place in both.
enum class Kind { Sound, Clip, Parameter, Tag, Resource, Scene, Object, Skin, TextKey, ClipEvent, Slot };
constexpr std::string_view kKindNames[] = {"sound",  "clip", "animator parameter", "tag",        "resource", "scene",
                                           "object", "skin", "text key",           "clip event", "slot"};

/// Every name of each kind that the packed content holds, after the packer has expanded it.
class ContentNames {
public:
    ContentNames() {
        ReadSounds();
        _rigs = Resources::LoadAll<Rig>("Rigs");
        for (const Ref<Rig>& rig : _rigs) ReadRig(*rig);
        for (const Ref<AnimatorController>& controller : Resources::LoadAll<AnimatorController>("Rigs")) {
            // A controller's state names join the rigs' clip names, so a name that fits either
            // passes as a clip.
            for (const auto& state : controller->States()) _names[Kind::Clip].insert(state.name);
            for (const auto& parameter : controller->Parameters()) _names[Kind::Parameter].insert(parameter.name);
        }
        ReadTextKeys();
        // Stored in lower case, and HasResource lowers its argument too, so paths match whatever
        // their case.
        for (const std::string& path : Resources::List("")) _names[Kind::Resource].insert(ToLower(path));
        // Only the last part of the path is kept. Without a slash rfind gives npos, npos + 1 wraps
        // to 0, and the whole path stays.
        for (const std::string& path : Resources::List(ScenePlan::kFolder))
            _names[Kind::Scene].emplace(path.substr(path.rfind('/') + 1));
        ReadObjects();
    }

    bool Has(Kind kind, std::string_view name) const {
        if (kind == Kind::Resource) return HasResource(name);
        if (kind == Kind::Sound) return HasSound(name);
        if (kind == Kind::Object) return HasObjectPath(name);
        if (kind == Kind::Skin)
            return std::any_of(_rigs.begin(), _rigs.end(), [&](const Ref<Rig>& rig) {
                // The exception is the answer "no" for this rig; a single rig that has the skin is
                // enough.
                try {
                    rig->SkinNamed(name);
                    return true;
                } catch (const std::exception&) {
                    return false;
                }
            });
        // The key must be in each table, so one table that lacks it is enough to fail it.
        if (kind == Kind::TextKey)
            return std::all_of(_texts.begin(), _texts.end(), [&](const Names& table) { return table.contains(name); });
        // The remaining kinds need an exact match that heeds case. A kind for which nothing was
        // read has no entry and gives false.
        const auto found = _names.find(kind);
        return found != _names.end() && found->second.contains(name);
    }

    /// The plain values of a component's field, wherever a scene or a template has the component; ".field" for that
    /// field of any component. Empty texts and None stand for no name.
    std::vector<std::string> FieldValues(std::string_view componentField) const {
        // The leading dot keeps field names whole: ".target" fits "ChangeLevelButton.target" but
        // not "GoToSceneButton.safeTarget". A value given several times is returned several times.
        std::vector<std::string> values;
        for (const auto& [name, given] : _fields)
            if (name == componentField || (componentField.starts_with('.') && name.ends_with(componentField)))
                for (const std::string& value : given)
                    if (!value.empty() && value != "None") values.push_back(value);
        return values;
    }

    /// A call that the content binds with an argument, such as a button's or an animation event's.
    struct BoundCall {
        // The last member holds "file:line" of the argument in its document, for use in messages.
        std::string method, argument, where;
    };
    const std::vector<BoundCall>& BoundCalls() const { return _boundCalls; }

    const Names& ComponentTypes() const { return _componentTypes; }
    const Names& AssetTypes() const { return _assetTypes; }

private:
    void ReadSounds() {
        std::map<std::string, Names> languages;
        for (const std::string& path : Resources::List("Sounds")) {
            const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
            if (ToLower(path).starts_with("sounds/nonlanguage/")) _plainSounds.emplace(name);
            if (ToLower(path).starts_with("sounds/multilanguage/")) {
                // 21 is the length of "sounds/multilanguage/". In
                // "Sounds/MultiLanguage/English/hello" the next slash is at 28, so 7 characters,
                // "English", are taken.
                const std::string language = path.substr(21, path.find('/', 21) - 21);
                languages[language].emplace(name);
            }
        }
        for (auto& [language, names] : languages) _spokenSounds.push_back(std::move(names));
    }

    // A line missing in one language does not count as present. all_of over no languages would be
    // true, hence the check for an empty list.
    bool HasSound(std::string_view name) const {
        if (_plainSounds.contains(name)) return true;
        // A line is spoken in whichever language the child has chosen.
        return !_spokenSounds.empty() && std::all_of(_spokenSounds.begin(), _spokenSounds.end(),
                                                     [&](const Names& language) { return language.contains(name); });
    }

    void ReadRig(const Rig& rig) {
        for (const std::string& clip : rig.ClipNames()) {
            _names[Kind::Clip].insert(clip);
            for (const RigClip::Cue& cue : rig.Clip(clip).events) _names[Kind::ClipEvent].insert(cue.name);
        }
        for (const Rig::Slot& slot : rig.Slots()) _names[Kind::Slot].insert(slot.name);
    }

    void ReadTextKeys() {
        for (const Ref<TextAsset>& table : Resources::LoadAll<TextAsset>("LanguageText")) {
            Names keys;
            const Data document = ParseJson(table->text);
            for (const Data& row : document["data"].Items()) keys.insert(row["key"].AsText());
            _texts.push_back(std::move(keys));
        }
    }

    bool HasResource(std::string_view path) const {
        if (path.ends_with('/')) path.remove_suffix(1);
        const std::string lower = ToLower(path);
        // The method is const, so at is used here: operator[] could insert an entry.
        const auto& resources = _names.at(Kind::Resource);
        if (resources.contains(lower)) return true;
        // A folder is named by what lies in it.
        const auto below = resources.lower_bound(lower + "/");
        // The set is sorted, so whatever begins with "rigs/" stands from lower_bound on, and one
        // look is enough. The added slash keeps "rigs" from matching "rigs2/cat".
        return below != resources.end() && below->starts_with(lower + "/");
    }

    bool HasObjectPath(std::string_view path) const {
        // The parts are looked up one by one, not as a nesting: "Canvas/Carried" passes if some
        // object is called Canvas and some object Carried. After the last part start lies beyond
        // the size and the loop ends.
        for (std::size_t start = 0; start <= path.size();) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            if (!_objects.contains(path.substr(start, end - start))) return false;
            start = end + 1;
        }
        return true;
    }

    void ReadObjects() {
        // The content folder is found beside the running executable, through Linux's link to it,
        // so the working directory does not matter.
        for (const Resource& resource : ReadCatalogue(fs::read_symlink("/proc/self/exe").parent_path() / "content")) {
            if (resource.kind == "template" || resource.kind == "scene" || resource.kind == "asset")
                ReadBoundCalls(ReadDocument(resource));
            if (resource.kind == "template") Walk(*Resources::Load<SceneObject>(resource.path));
            if (resource.kind != "asset") continue;
            // The first key of an asset's document is taken as its type.
            const std::string type = ReadDocument(resource).Entries().front().key;
            _assetTypes.insert(type);
            if (const Ref<Asset> asset = Resources::Load<Asset>(resource.path)) Record(type, *asset);
        }
        for (const Ref<ScenePlan>& plan : Resources::LoadAll<ScenePlan>(ScenePlan::kFolder)) {
            // Each plan is built into a scene of its own, whose objects are walked while they live
            // and destroyed before the next plan.
            Scene scene({plan->Name()});
            plan->Build(scene);
            for (const Ref<SceneObject>& root : scene.Roots()) Walk(*root);
            scene.DestroyObjects();
        }
    }

    void ReadBoundCalls(const Data& data) {
        if (data.IsMap()) {
            const Data *call = data.Find("call"), *with = data.Find("with");
            // Only a scalar call with a scalar argument is recorded. The search goes on into the
            // values either way, so nested calls are found too.
            if (call && with && call->IsScalar() && with->IsScalar())
                _boundCalls.push_back(
                    {call->AsText(), with->AsText(), fmt::format("{}:{}", with->source.file, with->source.line)});
            for (const auto& [key, value] : data.Entries()) ReadBoundCalls(value);
        }
        if (data.IsList())
            for (const Data& item : data.Items()) ReadBoundCalls(item);
    }

    void Walk(const SceneObject& object) {
        _objects.insert(object.Name());
        if (!object.tag.empty()) _names[Kind::Tag].insert(object.tag);
        for (const Ref<Component>& component : object.Components()) {
            const std::string_view type = component->Type().name;
            _componentTypes.emplace(type);
            Record(type, *component);
        }
        for (const Ref<SceneObject>& child : object.Children()) Walk(*child);
    }

    void Record(std::string_view type, const Object& described) {
        const Data fields = Fields::Of(described).Write();
        for (const auto& [field, value] : fields.Entries()) {
            // Objects with the same component type add to the same entry, such as
            // "GoToSceneButton.target". Maps, and lists within lists, add no values.
            auto& values = _fields[fmt::format("{}.{}", type, field)];
            if (value.IsScalar()) values.push_back(value.AsText());
            if (value.IsList())
                for (const Data& item : value.Items())
                    if (item.IsScalar()) values.push_back(item.AsText());
        }
    }

    std::vector<Ref<Rig>> _rigs;
    std::map<Kind, Names> _names;
    std::vector<BoundCall> _boundCalls;
    Names _plainSounds, _objects, _componentTypes, _assetTypes;
    // One set for each language and one for each text table, kept apart so that a name can be
    // required in all of them.
    std::vector<Names> _spokenSounds, _texts;
    std::map<std::string, std::vector<std::string>, std::less<>> _fields;
};

} // namespace names
