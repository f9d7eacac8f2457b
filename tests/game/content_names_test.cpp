// The code names content by text: clips, animator parameters, sounds, tags, resources, scenes, objects, skins and
// text keys. Here the calls that take such a name are found in src/, their names read (literals, constants, tables,
// the content fields that feed them, or what the allowances below say), and each is looked for in the packed
// content, as the packer expanded it. A name that is missing, or a call whose name cannot be read, fails.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"
#include "engine/assets/packed_data.h"
#include "engine/assets/scene_plan.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/scene/types.h"
#include "engine/storage/json.h"
#include "framework/hints/finger.h"
#include "game/journey/cut_scene.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string, std::less<>>;

// The order is that of kKindNames below, which the messages index with the number of the kind: a
// new kind needs its word at the same place there.
enum class Kind { Sound, Clip, Trigger, Tag, Resource, Scene, Object, Skin, TextKey, ClipEvent, Slot };
constexpr std::string_view kKindNames[] = {"sound",  "clip", "animator parameter", "tag",        "resource", "scene",
                                           "object", "skin", "text key",           "clip event", "slot"};

/// A function of the code whose arguments name content of a kind.
struct CallWord {
    // Scan looks for this directly followed by its opening parenthesis, and refuses it as the tail
    // of a longer word: "Play" is not found in "Replay(".
    std::string word;
    Kind kind;
    /// A pattern that the text just before the call must end with, and one that it must not.
    std::string_view receiver = {}, unlike = {};
    /// Which arguments are names, from 0.
    std::vector<int> arguments = {0};
    /// Where it is defined and called, for a name that others use for something else.
    std::string_view file = {};
};

// Besides the engine's and the players' own, the functions that pass a name on to them.
// clang-format off
const CallWord kCallWords[] = {
    {"PlayVoice", Kind::Sound}, {"PlayMusic", Kind::Sound}, {"IsSoundPlaying", Kind::Sound},
    {"StopSound", Kind::Sound}, {"GetSound", Kind::Sound}, {"PlaySound", Kind::Sound, "", "RateMeModule::"},
    {"Play", Kind::Sound, "(AudioPlayer::Instance\\(\\)|player)->"}, {"Lenght", Kind::Sound}, {"Say", Kind::Sound},
    {"RandPhrase", Kind::Sound},
    {"Play", Kind::Clip, "(->|\\.)", "(AudioPlayer::Instance\\(\\)|player|stream|source)->"},
    {"Play", Kind::Clip, "", "(->|\\.)", {1}, "journey/client_choice.cpp"},
    {"Queue", Kind::Clip}, {"KeepLooping", Kind::Clip}, {"SetAnimation", Kind::Clip, "", "", {0, 1}},
    {"HasClip", Kind::Clip}, {"Duration", Kind::Clip, "->"}, {"SetAnimationAtRandomFrame", Kind::Clip, "", "", {2}},
    {"Walk", Kind::Clip, "", "", {3, 4}, "journey/cut_scene.cpp"},
    {"Show", Kind::Clip, "", "", {0}, "dressing/dressing.cpp"},
    {"SetTrigger", Kind::Trigger}, {"ResetTrigger", Kind::Trigger}, {"SetFlag", Kind::Trigger},
    {"SetFloat", Kind::Trigger, "", "SettingsStore::"}, {"SetTriggers", Kind::Trigger, "", "", {1, 3}},
    {"EndBubbles", Kind::Trigger, "", "", {1}}, {"Animate", Kind::Trigger, "", "", {0}, "ui/warning_panel.cpp"},
    {"FindWithTag", Kind::Tag}, {"FindAllWithTag", Kind::Tag}, {"CompareTag", Kind::Tag},
    {"Load", Kind::Resource, "Resources::"}, {"LoadAll", Kind::Resource, "Resources::"},
    {"Require", Kind::Resource, "Resources::"}, {"List", Kind::Resource, "Resources::"},
    {"SwitchToScene", Kind::Scene}, {"SwitchTo", Kind::Scene},
    {"FindObject", Kind::Object}, {"FindChild", Kind::Object},
    {"SetSkin", Kind::Skin}, {"SetAttachment", Kind::Slot}, {"ShownAttachment", Kind::Slot},
    {"PutOn", Kind::Slot, "", "", {1}},
    {"GetString", Kind::TextKey, "LocalizationManager::"}, {"GetLocalisedText", Kind::TextKey},
};
// clang-format on

/// What the checker cannot read from a call's argument, said once: the names it stands for, the content fields
/// that hold them, or why it names nothing to check here.
struct WorkedOut {
    /// The end of a file's path: a folder for all of its files.
    std::string_view file;
    /// "*" for every argument there.
    std::string_view argument;
    // Where `constant` is given, its texts take the place of these. The values of `fields` are
    // added to whichever of the two applies.
    std::vector<std::string> names = {};
    /// "Type.field": the values of that field wherever the content has the component or the asset.
    std::vector<std::string_view> fields = {};
    // For the reader alone, since the checker does not look at it. An entry with nothing but a
    // reason makes the call count as understood, with no names to look for.
    std::string_view reason = {};
    /// A table of the code whose texts are the names.
    std::string_view constant = {};
};

template <class E>
std::vector<std::string> MembersOf() {
    // Taken from the enumeration's own table of names, so a member added there is looked for in
    // the content without a change here.
    std::vector<std::string> names;
    for (const std::string_view name : engine::kEnumNames<E>)
        if (!name.empty() && name != "None") names.emplace_back(name);
    return names;
}

// clang-format off
const std::vector<WorkedOut>& Allowances() {
    // One table for the whole run, whose entries keep their addresses: the used ones are
    // remembered by pointer and compared with the entries again in UnusedAllowances.
    static const std::vector<WorkedOut> table = {
        {"engine/", "*", {}, {}, "the engine plays, finds and loads what content or its callers name"},
        {"audio/audio_controller_base.cpp", "*", {}, {}, "passes on the names of the calls above it"},
        {"localization/localization_manager.h", "name", {}, {}, "passes on the names of the calls above it"},
        {"common/audio_controller.h", "snd_name", {}, {}, "passes on the names of the calls above it"},
        {"common/audio_player.cpp", "audioClipName", {}, {}, "passes on the names of its callers"},
        {"hints/finger_utils.cpp", "*", {}, {}, "passes on the finger's clips, read at SetAnimation"},
        {"hints/gestures.cpp", "_clip", MembersOf<MOX_Tutorials::FingerAnimations>()},
        {"hints/finger.cpp", "ClipName(anim)", MembersOf<MOX_Tutorials::FingerAnimations>()},
        {"localization/loadable_lang_text.cpp", "identifier()", {"LanguageText"}, {}, "the folder of the text tables"},
        {"characters/reactions.cpp", "clip", {}, {}, "a clip, not a name"},
        {"characters/character.cpp", "\"end_pos\"", {}, {}, "optional: every walk to it is given its point"},
        {"characters/character.cpp", "\"medium_pos\"", {}, {}, "optional: every walk to it is given its point"},
        {"ui/warning_panel.cpp", "trigger", {}, {}, "passes on the names of its callers"},
        {"scenes/scene_loader_base.cpp", "first_scene()", {}, {"MOXSettingsData.first_scene_name"}},
        {"rate_me/", "MOX::MOXSettings::settings().first_scene_name", {}, {"MOXSettingsData.first_scene_name"}},
        {"scenes/scene_loader_base.cpp", "target_scene", {}, {}, "passes on the names of its callers"},
        {"services/application_info.cpp", "path", {"AndroidAppStoreInfo", "iOSAppStoreInfo"}},
        {"common/audio_player.cpp", "sound", {}, {}, "passes on the names of its callers"},
        {"hints/finger.cpp", "ClipName(anim2)", MembersOf<MOX_Tutorials::FingerAnimations>()},
        {"journey/cut_scene.cpp", "pause", {}, {"ShowQueueInSalonSceneController._idleAnimations"}},
        {"salon/button_bar.cpp", "showHide", {}, {".showHide"}},
        {"salon/visit_voice.cpp", "massPhrases[std::size_t(Random::Range(0, int(massPhrases.size())))]", {}, {},
            "passes on the names of its callers"},
        {.file = "salon/visit_voice.cpp", .argument = "first", .constant = "kExplanations"},
        {.file = "salon/visit_voice.cpp", .argument = "second", .constant = "kExplanations"},
        {"bundles/bundles_manager.cpp", "SceneLoaderBase::GetCurrentSceneName()", {}, {}, "the scene that runs"},
        {"salon/small_buttons.cpp", "MOX::SceneLoader::GetCurrentSceneName()", {}, {}, "the scene that runs"},
        {"samples/sample_switches.cpp", "SceneLoaderBase::GetCurrentSceneName()", {}, {}, "the scene that runs"},
        {"scenes/offer_list.cpp", "target", {}, {}, "the scene that an offer held back, asked for before"},
        {"common/scene_loader.cpp", "Utils::EnumText(target_scene)", {}, {"ChangeLevelButton.target",
            "GoToSceneButton.target", "SwitchBackToScene.target_scene", "BackToScene.target_scene",
            "GoTosceneBtnExt.target"}, "a member of Scenes: those of the code are read where they are named"},
        {"common/scene_switches.cpp", "name", {}, {"GoToSceneButton.safeTarget", "SwitchBackToScene.sceneName"}},
        {"common/scene_switches.cpp", "otherwise", {}, {}, "a member of Scenes, read at EnumText"},
        {"common/quendel_helpers.cpp", "scene", {}, {}, "a member of Scenes, read at EnumText"},
        {"journey/main_menu.cpp", "scene", {}, {}, "a member of Scenes, read at EnumText"},
        {"journey/cut_scene.cpp", "EnumName(state)", MembersOf<game::ShowQueueAnimationState>()},
        {"journey/cut_scene.cpp", "clip", {"1_grief", "2_grief", "3_grief", "4_grief", "talk_Pupil_2"}},
        {"journey/cut_scene.cpp", "walk", {}, {}, "passes on the names of its callers"},
        {"journey/cut_scene.cpp", "then", {}, {}, "passes on the names of its callers"},
        {"journey/client_choice.cpp", "clip", {}, {}, "passes on the names of its callers"},
        {"journey/client_choice.cpp", "fmt::format(\"Sit_{}\", number)", {"Sit_2", "Sit_3", "Sit_4"}, {},
            "the seats that a client can take"},
        {"journey/client_choice.cpp", "fmt::format(\"Idle{}\", Random::Range(1, 4))", {"Idle1", "Idle2", "Idle3"}},
        {"journey/streets.cpp", "std::string(trigger)", {}, {}, "passes on the names of its callers"},
        {"dressing/dressing.cpp", "clip", {}, {}, "passes on the names of its callers"},
        {"characters/character.h", "animName", {}, {}, "passes on the names of its callers"},
        {.file = "characters/host_hair.cpp", .argument = "move", .constant = "kMoves"},
        {"hair/curl_operations.cpp", "trigger", {}, {}, "passes on the names of its callers"},
        {.file = "hair/hair.cpp", .argument = "ClipOf(tool)", .constant = "instrumentsSounds"},
        {.file = "hair/hair.cpp", .argument = "explosion", .constant = "explosion"},
        {.file = "hair/hair.cpp", .argument = "reaction.clip", .constant = "kReactions"},
        {"salon/visit_voice.cpp", "line", {}, {}, "passes on the names of its callers"},
        {"dressing/clothes.cpp", "slot", {}, {}, "passes on the names of its callers"},
        {"salon/visit_voice.cpp", "_lastLine", {}, {}, "the line last said"},
        {"samples/sound_sampler.h", "*", {}, {}, "passes on the names of its callers"},
        {"samples/sample_cast.cpp", "_clip", {}, {}, "a clip that the rig was just asked for"},
        {"candy/candy.cpp", "\"glass\" + std::to_string(Random::Range(1, 6))",
            {"glass1", "glass2", "glass3", "glass4", "glass5"}},
        {"candy/hint_and_shuffle.cpp", "\"glass\" + std::to_string(Random::Range(1, 6))",
            {"glass1", "glass2", "glass3", "glass4", "glass5"}},
    };
    return table;
}
// clang-format on

/// Every name of each kind that the packed content holds, after the packer has expanded it.
class ContentNames {
public:
    // Reads everything once, so that the questions asked afterwards are mostly lookups. The rigs
    // are kept as well, since a skin is asked of the rig itself.
    ContentNames() {
        ReadSounds();
        _rigs = Resources::LoadAll<Rig>("Rigs");
        for (const Ref<Rig>& rig : _rigs) ReadRig(*rig);
        for (const Ref<AnimatorController>& controller : Resources::LoadAll<AnimatorController>("Rigs")) {
            // States of animator controllers share one set with the clips of the rigs, so a clip's
            // name passes if either has it.
            for (const auto& state : controller->States()) _names[Kind::Clip].insert(state.name);
            for (const auto& parameter : controller->Parameters()) _names[Kind::Trigger].insert(parameter.name);
        }
        ReadTextKeys();
        // Stored in lower case, as HasResource also lowers the path it is asked for. Change both
        // or neither, or paths with capitals are no longer found.
        for (const std::string& path : Resources::List("")) _names[Kind::Resource].insert(ToLower(path));
        // The scene's name is the last part of its path. Without a slash, rfind gives npos, and
        // npos + 1 wraps to 0, so the whole path is the name.
        for (const std::string& path : Resources::List(ScenePlan::kFolder))
            _names[Kind::Scene].emplace(path.substr(path.rfind('/') + 1));
        ReadObjects();
    }

    // Five kinds have rules of their own: resources ignore case and may be folders, sounds and
    // text keys must exist in every language or table, objects are checked part by part, and skins
    // are asked of the rigs. For the rest, an exact lookup that minds the case decides, and a kind
    // of which the content holds nothing gives false.
    bool Has(Kind kind, std::string_view name) const {
        if (kind == Kind::Resource) return HasResource(name);
        if (kind == Kind::Sound) return HasSound(name);
        if (kind == Kind::Object) return HasObjectPath(name);
        if (kind == Kind::Skin)
            return std::any_of(_rigs.begin(), _rigs.end(), [&](const Ref<Rig>& rig) {
                // An exception from SkinNamed is taken to mean that this rig has no such skin, and
                // the next rig is asked. One rig that has it is enough.
                try {
                    rig->SkinNamed(name);
                    return true;
                } catch (const std::exception&) {
                    return false;
                }
            });
        if (kind == Kind::TextKey)
            return std::all_of(_texts.begin(), _texts.end(), [&](const Names& table) { return table.contains(name); });
        const auto found = _names.find(kind);
        return found != _names.end() && found->second.contains(name);
    }

    /// The plain values of a component's field, wherever a scene or a template has the component; ".field" for that
    /// field of any component. Empty texts and None stand for no name.
    std::vector<std::string> FieldValues(std::string_view componentField) const {
        // Duplicates stay in the list: a value given by ten components comes back ten times, and a
        // missing name is then reported as often.
        std::vector<std::string> values;
        // The dot is part of the comparison, so ".target" fits "GoToSceneButton.target", but
        // neither "BackToScene.target_scene" nor "GoToSceneButton.safeTarget".
        for (const auto& [name, given] : _fields)
            if (name == componentField || (componentField.starts_with('.') && name.ends_with(componentField)))
                for (const std::string& value : given)
                    if (!value.empty() && value != "None") values.push_back(value);
        return values;
    }

    const Names& ComponentTypes() const { return _componentTypes; }
    const Names& AssetTypes() const { return _assetTypes; }

private:
    // Sorts the sounds by folder: those without speech go into one set, the spoken ones into a set
    // for each language, so that HasSound can ask whether a line is there in all of them. Only the
    // folder's name is compared without regard to case; the sounds keep theirs.
    void ReadSounds() {
        std::map<std::string, Names> languages;
        for (const std::string& path : Resources::List("Sounds")) {
            const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
            if (ToLower(path).starts_with("sounds/nonlanguage/")) _plainSounds.emplace(name);
            if (ToLower(path).starts_with("sounds/multilanguage/")) {
                // The prefix "sounds/multilanguage/" is 21 characters long, so the language starts
                // at 21 and reaches to the next slash: "Sounds/MultiLanguage/xx/hello" gives "xx".
                const std::string language = path.substr(21, path.find('/', 21) - 21);
                languages[language].emplace(name);
            }
        }
        // From here on it no longer matters which language a set belongs to, only that each has
        // the name, so the keys are dropped.
        for (auto& [language, names] : languages) _spokenSounds.push_back(std::move(names));
    }

    // A sound without speech needs to exist once, a spoken one in every language. With no
    // languages at all, all_of would be true for any name, hence the test for empty.
    bool HasSound(std::string_view name) const {
        if (_plainSounds.contains(name)) return true;
        // A line is spoken in whichever language the child has chosen.
        return !_spokenSounds.empty() && std::all_of(_spokenSounds.begin(), _spokenSounds.end(),
                                                     [&](const Names& language) { return language.contains(name); });
    }

    // Adds one rig to sets that all rigs share. A clip, an event or a slot therefore counts as
    // present once any rig has it; the check does not tie a name to the character that the code
    // uses it on.
    void ReadRig(const Rig& rig) {
        for (const std::string& clip : rig.ClipNames()) {
            _names[Kind::Clip].insert(clip);
            for (const RigClip::Cue& cue : rig.Clip(clip).events) _names[Kind::ClipEvent].insert(cue.name);
        }
        for (const Rig::Slot& slot : rig.Slots()) _names[Kind::Slot].insert(slot.name);
    }

    // Keeps a separate set of keys for each table instead of merging them, because Has wants a key
    // to be in every table: merged, a key that one table lacks would go unnoticed.
    void ReadTextKeys() {
        for (const Ref<TextAsset>& table : Resources::LoadAll<TextAsset>("LanguageText")) {
            Names keys;
            const Data document = ParseJson(table->text);
            for (const Data& row : document["data"].Items()) keys.insert(row["key"].AsText());
            _texts.push_back(std::move(keys));
        }
    }

    bool HasResource(std::string_view path) const {
        const std::string lower = ToLower(path);
        const auto& resources = _names.at(Kind::Resource);
        if (resources.contains(lower)) return true;
        // A folder is named by what lies in it.
        const auto below = resources.lower_bound(lower + "/");
        // In the sorted set, the paths below a folder stand together, and the lower bound is the
        // first of them if there are any. "Rigs" is looked for as "rigs/": "rigs/a" answers it,
        // while "rigsaw" does not, thanks to the slash.
        return below != resources.end() && below->starts_with(lower + "/");
    }

    // Looks up each part of the path by itself: "Card/Stars/Star0" needs objects called Card,
    // Stars and Star0 somewhere in the content, not necessarily one inside the other. An empty
    // path, or a slash at the end, leaves an empty part that is looked up like the others.
    bool HasObjectPath(std::string_view path) const {
        for (std::size_t start = 0; start <= path.size();) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            if (!_objects.contains(path.substr(start, end - start))) return false;
            start = end + 1;
        }
        return true;
    }

    // Collects objects, tags, component types and field values from three sources: templates,
    // assets and scenes. Templates and scenes are walked object by object, while an asset has no
    // objects and only its fields are recorded.
    void ReadObjects() {
        // The content is found beside the running test program, through Linux's link to its
        // executable, so the directory from which the tests are started does not matter.
        for (const Resource& resource : ReadCatalogue(fs::read_symlink("/proc/self/exe").parent_path() / "content")) {
            if (resource.kind == "template") Walk(*Resources::Load<SceneObject>(resource.path));
            if (resource.kind != "asset") continue;
            // The key of the document's first entry names the asset's type. It is noted before
            // loading, so the type counts as used even where the load gives nothing to record.
            const std::string type = ReadDocument(resource).Entries().front().key;
            _assetTypes.insert(type);
            if (const Ref<Asset> asset = Resources::Load<Asset>(resource.path)) Record(type, *asset);
        }
        for (const Ref<ScenePlan>& plan : Resources::LoadAll<ScenePlan>(ScenePlan::kFolder)) {
            // The walk needs real objects with their components, so each plan is built into a
            // scene of its own. Its objects are destroyed after the walk, before the next plan is
            // built.
            Scene scene({plan->Name()});
            plan->Build(scene);
            for (const Ref<SceneObject>& root : scene.Roots()) Walk(*root);
            scene.DestroyObjects();
        }
    }

    // Notes an object and then everything below it, depth first. Nothing here asks whether an
    // object is active, so the names of hidden ones count too.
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

    // Takes the values from the loaded object as it writes itself out, not from the text of its
    // document. Single values and the single values within a list are kept; anything nested deeper
    // is left out, as no name is read from there.
    void Record(std::string_view type, const Object& described) {
        const Data fields = Fields::Of(described).Write();
        for (const auto& [field, value] : fields.Entries()) {
            auto& values = _fields[fmt::format("{}.{}", type, field)];
            if (value.IsScalar()) values.push_back(value.AsText());
            if (value.IsList())
                for (const Data& item : value.Items())
                    if (item.IsScalar()) values.push_back(item.AsText());
        }
    }

    // Kept for the skins, which Has asks of each rig through SkinNamed.
    std::vector<Ref<Rig>> _rigs;
    std::map<Kind, Names> _names;
    Names _plainSounds, _objects, _componentTypes, _assetTypes;
    // One set for each language and one for each table of texts; a name has to be in all sets of
    // its list.
    std::vector<Names> _spokenSounds, _texts;
    // The key is "Type.field". Components of the same type put their values into the same list, in
    // the order in which they are walked.
    std::map<std::string, std::vector<std::string>, std::less<>> _fields;
};

/// A source file with its comments blanked out, so that neither examples nor retired names in them count.
struct SourceFile {
    std::string path, text;

    // The first line is 1: an offset with no newline before it gives 1 + 0. This is the line of
    // the real file, since blanking the comments moves nothing.
    int LineAt(std::size_t offset) const { return 1 + int(std::count(text.begin(), text.begin() + offset, '\n')); }
};

// Puts spaces over the comments instead of cutting them out and leaves their newlines alone, so
// offsets and line numbers stay those of the file. Quoted texts are stepped over first, because
// two slashes inside a text open no comment.
std::string WithoutComments(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i];
            // A backslash takes the next character with it, so an escaped quote does not end the
            // text.
            for (++i; i < text.size() && text[i] != quote; ++i)
                if (text[i] == '\\') ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            for (; i < text.size() && text[i] != '\n'; ++i) text[i] = ' ';
        } else if (text.compare(i, 2, "/*") == 0) {
            for (; i + 1 < text.size() && text.compare(i, 2, "*/") != 0; ++i)
                if (text[i] != '\n') text[i] = ' ';
            text[i] = text[i + 1] = ' ';
        }
    }
    return text;
}

std::vector<SourceFile> ReadSources() {
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_TREE) / "src")) {
        const std::string ending = entry.path().extension().string();
        if (ending != ".h" && ending != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({fs::relative(entry.path(), SOURCE_TREE).string(), WithoutComments(text.str())});
    }
    // The directory iterator promises no order. Sorting gives the messages the same order in each
    // run, and also settles which file FindValuesOf takes when two define a constant of the same
    // name.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

// The cast is needed because isalnum is undefined for negative values, which a plain char can hold
// for characters beyond ASCII.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// The arguments of the call whose parenthesis opens at `open`, trimmed.
std::vector<std::string> ArgumentsOf(const std::string& text, std::size_t open) {
    std::vector<std::string> arguments;
    // Counts the brackets opened inside the call, so that only a comma at depth 0 separates
    // arguments: `(a, f(b, c), {d, e})` gives "a", "f(b, c)" and "{d, e}".
    int depth = 0;
    std::size_t start = open + 1;
    const auto take = [&](std::size_t end) {
        // Runs of white space become one space, so an argument broken over several lines still
        // equals the one-line text of its allowance.
        std::string argument = std::regex_replace(text.substr(start, end - start), std::regex("\\s+"), " ");
        arguments.push_back(std::regex_replace(argument, std::regex("^ | $"), ""));
        start = end + 1;
    };
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Commas and brackets inside a text belong to the text, so the whole of it is skipped.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            // A closing bracket met at depth 0 is the call's own and ends the last argument; any
            // other one just lowers the depth. A call without arguments gives one empty text,
            // which IsNoName then passes over.
            if (depth-- == 0) return take(i), arguments;
        } else if (c == ',' && depth == 0) {
            take(i);
        }
    }
    return arguments;
}

// Gives the texts between the quotes as they are written in the source: an escape keeps its
// backslash.
std::vector<std::string> LiteralsIn(std::string_view text) {
    std::vector<std::string> literals;
    static const std::regex literal("\"((?:[^\"\\\\]|\\\\.)*)\"");
    // The iterator works on a std::string and its matches point into it, so the copy has to live
    // as long as the loop.
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), literal); it != std::sregex_iterator(); ++it)
        literals.push_back((*it)[1]);
    return literals;
}

/// One name-taking call in the code, and what the checker made of its argument.
struct Use {
    std::string where, argument;
    Kind kind;
    std::vector<std::string> names;
    // Separate from `names`, because an empty list can be a proper answer, as for an allowance
    // that only gives a reason. When this stays false, the test fails and asks for an allowance.
    bool understood = false;
};

// Does all its work while it is constructed: it reads the sources, then gathers the uses from the
// listed calls, from the comparisons of tags and from the handlers of clip events. It keeps a
// reference to the content's names, which must therefore outlive it.
class CodeNames {
public:
    explicit CodeNames(const ContentNames& content) : _content(content), _sources(ReadSources()) {
        // Finds a field that is described under its own name: `"showHide", showHide)` counts,
        // while `"showHide", other)` is dropped by the comparison of the two groups. This has to
        // be done before the scans, since ReadFromContent looks the fields up.
        static const std::regex described(R"re("(\w+)",\s*(\w+)\))re");
        for (const SourceFile& file : _sources)
            for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), described);
                 it != std::sregex_iterator(); ++it)
                if ((*it)[1] == (*it)[2])
                    _describedFields[fs::path(file.path).replace_extension().string()].insert((*it)[1]);
        for (const CallWord& call : kCallWords) Scan(call);
        ScanTags();
        ScanEventHandlers();
    }

    const std::vector<Use>& Uses() const { return _uses; }
    const Names& GivenTags() const { return _givenTags; }
    /// The allowances that no call needed.
    std::vector<std::string> UnusedAllowances() const {
        std::vector<std::string> unused;
        for (const WorkedOut& known : Allowances())
            if (!_usedAllowances.contains(&known)) unused.push_back(fmt::format("{} {}", known.file, known.argument));
        return unused;
    }

private:
    // Adds one Use for each argument that can be a name, so a call of Walk, with the arguments 3
    // and 4, can add two.
    void Scan(const CallWord& call) {
        const std::string opening = call.word + "(";
        for (const SourceFile& file : _sources) {
            if (!call.file.empty() && !file.path.ends_with(call.file)) continue;
            for (std::size_t at = file.text.find(opening); at != std::string::npos;
                 at = file.text.find(opening, at + 1)) {
                if (at > 0 && IsWordCharacter(file.text[at - 1])) continue;
                // Some words stand for two kinds, as Play does for sounds and clips, and only the
                // text before the call tells them apart.
                if (!ReceiverFits(call, file.text, at)) continue;
                const std::vector<std::string> arguments = ArgumentsOf(file.text, at + call.word.size());
                for (const int index : call.arguments) {
                    // A call may have fewer arguments than the table asks for, for instance when
                    // it relies on a default, and then there is nothing to read at that index.
                    if (std::size_t(index) >= arguments.size() || IsNoName(arguments[index])) continue;
                    Use use{.where = fmt::format("{}:{}", file.path, file.LineAt(at)),
                            .argument = arguments[index],
                            .kind = call.kind};
                    Understand(use, file, at);
                    _uses.push_back(std::move(use));
                }
            }
        }
    }

    /// Tags are also compared by hand, and given by the code as well as by the content.
    void ScanTags() {
        // The operator is captured because it decides what happens to the tag: a comparison
        // becomes a use to be checked, while an assignment adds to the tags that the code gives.
        static const std::regex tag(R"re((->|\.)tag\s*(!=|==|=)\s*("[^"]*"|k[A-Z]\w*))re");
        for (const SourceFile& file : _sources)
            for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), tag); it != std::sregex_iterator();
                 ++it) {
                Use use{.where = fmt::format("{}:{}", file.path, file.LineAt(std::size_t(it->position()))),
                        .argument = (*it)[3],
                        .kind = Kind::Tag};
                // Done for assignments too, as the tag may be a constant whose text has to be
                // found first.
                Understand(use, file, std::size_t(it->position()));
                if ((*it)[2] != "=")
                    _uses.push_back(std::move(use));
                else
                    _givenTags.insert(use.names.begin(), use.names.end());
            }
    }

    /// A handler of a clip's events tells them apart by name.
    void ScanEventHandlers() {
        // Works in three steps: the subscription names the class and the method, the method's
        // definition gives its parameter and its body, and the comparisons of that parameter with
        // a text give the events. With a parameter `name`, `name == "step"` yields "step".
        static const std::regex subscription(R"(onEvent \+= \{this, &(\w+)::(\w+)\})");
        for (const SourceFile& file : _sources)
            for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), subscription);
                 it != std::sregex_iterator(); ++it) {
                const std::regex handler((*it)[1].str() + "::" + (*it)[2].str() +
                                         R"(\(std::string_view (\w+)\) \{([^}]*)\})");
                std::smatch found;
                // Only a handler defined in the same file, with a single std::string_view
                // parameter, is read; a subscription without one adds no use.
                if (!std::regex_search(file.text, found, handler)) continue;
                const std::string body = found[2], event = found[1];
                const std::regex test("\\b" + event + R"re( == ("[^"]*"))re");
                for (auto name = std::sregex_iterator(body.begin(), body.end(), test); name != std::sregex_iterator();
                     ++name)
                    _uses.push_back(
                        {.where = fmt::format("{}:{}", file.path, file.LineAt(std::size_t(found.position()))),
                         .argument = (*name)[1],
                         .kind = Kind::ClipEvent,
                         .names = LiteralsIn((*name)[1].str()),
                         .understood = true});
            }
    }

    static bool ReceiverFits(const CallWord& call, const std::string& text, std::size_t at) {
        // Looks at no more than the 60 characters before the call. The test for a smaller offset
        // keeps the unsigned subtraction from wrapping around near the start of a file.
        const std::size_t from = at > 60 ? at - 60 : 0;
        const std::string before = text.substr(from, at - from);
        // Each pattern is compiled once. The keys are views, which is fine as long as the patterns
        // are literals of kCallWords, which last as long as the program.
        static std::map<std::string_view, std::regex> compiled;
        const auto endsWith = [&](std::string_view pattern) {
            auto found = compiled.find(pattern);
            if (found == compiled.end())
                found = compiled.emplace(pattern, std::regex("(" + std::string(pattern) + ")$")).first;
            return std::regex_search(before, found->second);
        };
        // Both conditions count: `source->Play(` ends with the arrow that the clips' entry wants,
        // but also with the receiver that it rules out, so it is not taken for a clip.
        return (call.receiver.empty() || endsWith(call.receiver)) && (call.unlike.empty() || !endsWith(call.unlike));
    }

    /// An empty argument, a declaration's parameter, or a value that is no text.
    static bool IsNoName(const std::string& argument) {
        // Where a function is declared, `Play(std::string_view clip)` looks like a call to Scan. A
        // type followed by a name, with or without a default value, gives it away.
        static const std::regex declaration(R"(^(const )?[A-Za-z_][\w:]*(<.*>)?( ?[&*]+ ?| )[A-Za-z_]\w*( = .*)?$)");
        // Functions of the same name may take something other than a text: numbers such as `0.5f`,
        // truth values and null name no content.
        static const std::regex plain(R"(^(true|false|[-\d.f]+|nullptr|\*this)$)");
        return argument.empty() || std::regex_match(argument, declaration) || std::regex_match(argument, plain);
    }

    // Tries the ways of reading an argument in a fixed order: allowances, plain texts, members of
    // enumerations, constants, and then loops, fields and tables. An allowance comes first, so it
    // wins even where the argument could have been read without it.
    void Understand(Use& use, const SourceFile& file, std::size_t at) {
        if (const WorkedOut* known = Allowance(file.path, use.argument)) {
            _usedAllowances.insert(known);
            use.understood = true;
            use.names = known->names;
            if (!known->constant.empty()) use.names = ValuesOf(std::string(known->constant));
            for (const std::string_view field : known->fields)
                for (std::string& value : _content.FieldValues(field)) use.names.push_back(std::move(value));
            return;
        }
        // The argument must be nothing but a text, a text wrapped in std::string or
        // std::string_view, or a choice between two. Of `late ? "a" : "b"` both are names, as
        // either may be played.
        static const std::regex literals(
            R"re(^("(?:[^"\\]|\\.)*"|std::string(_view)?\("[^"]*"\)|[^"]*\? "[^"]*" : "[^"]*")$)re");
        if (std::regex_match(use.argument, literals)) {
            use.names = LiteralsIn(use.argument);
            use.understood = true;
            return;
        }
        // Here a text is only a part of the argument, as in `"glass" + std::to_string(...)`.
        // Reading it would look for "glass" itself, so the use stays unread until an allowance
        // spells out the names.
        if (use.argument.find('"') != std::string::npos) return;
        static const std::regex constant(R"(\bk[A-Z]\w*)"), member(R"(\b(Scenes|Clip)::(\w+))");
        std::smatch found;
        if (std::regex_search(use.argument, found, member)) {
            // Members of an enumeration whose names are those of scenes or of the finger's clips; None is neither.
            for (auto it = std::sregex_iterator(use.argument.begin(), use.argument.end(), member);
                 it != std::sregex_iterator(); ++it)
                if ((*it)[2] != "None") use.names.push_back((*it)[2]);
            use.understood = true;
        } else if (std::regex_search(use.argument, found, constant)) {
            // The constant's own file is searched first, up to the call, and the other files only
            // if that gives nothing. This way a nearby constant wins over a namesake elsewhere.
            use.names = LocalValuesOf(found.str(), file, at);
            if (use.names.empty()) use.names = ValuesOf(found.str());
            use.understood = !use.names.empty();
        } else {
            // What remains is some variable. The loop just before the call is tried first, then a
            // field that the content sets, then a table in the same file, and the first that gives
            // an answer ends the search.
            ReadFromLoop(use, file, at);
            if (!use.understood) ReadFromContent(use, file);
            if (!use.understood) ReadFromTable(use, file);
        }
    }

    /// A name that the nearest loop before the call takes from a list of texts.
    static void ReadFromLoop(Use& use, const SourceFile& file, std::size_t at) {
        // Only the last 300 characters before the call are searched, so a loop that begins further
        // up is not seen.
        const std::size_t from = at > 300 ? at - 300 : 0;
        const std::string before = file.text.substr(from, at - from);
        const std::regex loop(R"(for \(const [\w:* ]+\b)" + use.argument + R"( : \{([^}]*)\}\))");
        // Each match replaces the names of the one before it, which leaves those of the nearest
        // loop: `for (const char* name : {"a", "b"})` gives "a" and "b".
        for (auto it = std::sregex_iterator(before.begin(), before.end(), loop); it != std::sregex_iterator(); ++it)
            use.names = LiteralsIn((*it)[1].str());
        use.understood = !use.names.empty();
    }

    /// A table of names in the same file, whatever it is called.
    void ReadFromTable(Use& use, const SourceFile& file) {
        // The leading identifier is taken for the table, so `table[i]` is looked up as `table`.
        // The index is not known here, so all texts of the definition, up to its semicolon, count
        // as names.
        static const std::regex table(R"(^[A-Za-z_]\w*)");
        std::smatch found;
        if (!std::regex_search(use.argument, found, table)) return;
        const std::regex definition("\\b" + found.str() + R"((\[\w*\])?\s*(=|\{)([^;]*);)");
        if (std::regex_search(file.text, found, definition)) use.names = LiteralsIn(found[3].str());
        use.understood = !use.names.empty();
    }

    /// A field that the content sets, described beside the call: what every scene and template gives it.
    void ReadFromContent(Use& use, const SourceFile& file) {
        // Goes through the identifiers of the argument and stops at the first that is a described
        // field of this source file or of its header.
        static const std::regex identifier(R"(\b[A-Za-z_]\w*\b)");
        const auto described = _describedFields.find(fs::path(file.path).replace_extension().string());
        if (described == _describedFields.end()) return;
        for (auto it = std::sregex_iterator(use.argument.begin(), use.argument.end(), identifier);
             it != std::sregex_iterator() && !use.understood; ++it) {
            const std::string name = it->str();
            if (!described->second.contains(name)) continue;
            // The search is by the field's name alone, so components of other types answer too.
            // Their numbers and truth values are sorted out here, as they cannot be names.
            for (std::string& value : _content.FieldValues("." + name))
                if (!ParseNumber<double>(value) && value != "true" && value != "false") use.names.push_back(value);
            // Understood even without values: a field that the content leaves empty names nothing
            // that could be missing.
            use.understood = true;
        }
    }

    // The first entry that fits is taken, so one for a particular argument has to stand before a
    // "*" for the same file; behind it, it would never be reached and UnusedAllowances would
    // report it. The file is looked for anywhere in the path, which lets "rate_me/" cover a whole
    // folder.
    const WorkedOut* Allowance(std::string_view path, std::string_view argument) const {
        for (const WorkedOut& known : Allowances())
            if (path.find(known.file) != std::string_view::npos &&
                (known.argument == "*" || known.argument == argument))
                return &known;
        return nullptr;
    }

    /// The texts of the last definition of that name before the call, in its own file: a function may have its own.
    static std::vector<std::string> LocalValuesOf(const std::string& constant, const SourceFile& file, std::size_t at) {
        const std::regex definition("\\b" + constant + R"((\[\w*\])?\s*(=|\{)([^;]*);)");
        std::vector<std::string> values;
        // The search ends at the call, so a definition further down, perhaps in another function,
        // has no say.
        const auto end = file.text.begin() + std::ptrdiff_t(at);
        // Later matches replace earlier ones, which leaves the closest definition before the call.
        // One without any text changes nothing.
        for (auto it = std::sregex_iterator(file.text.begin(), end, definition); it != std::sregex_iterator(); ++it)
            if (std::vector<std::string> given = LiteralsIn(OwnPart((*it)[3])); !given.empty()) values = given;
        return values;
    }

    /// `*kA = "a", *kB = "b";` declares two.
    static std::string OwnPart(const std::string& initializer) {
        // Cuts the initializer off where the next constant begins: of `"a", *kB = "b"` only `"a"`
        // is left, so the text of kB is not taken for one of kA.
        return std::regex_replace(initializer, std::regex(R"(,\s*\*?k[A-Z]\w*\s*=.*)"), "");
    }

    /// The texts with which a named constant is defined, wherever it is.
    std::vector<std::string> ValuesOf(const std::string& constant) {
        // An empty result is remembered as well, so a constant without texts costs the search
        // through all files only once.
        const auto known = _constants.find(constant);
        if (known != _constants.end()) return known->second;
        return _constants[constant] = FindValuesOf(constant);
    }

    std::vector<std::string> FindValuesOf(const std::string& constant) const {
        const std::regex definition("\\b" + constant + R"((\[\w*\])?\s*(=|\{)([^;]*);)");
        for (const SourceFile& file : _sources) {
            std::smatch found;
            // The plain search comes first, so the regular expression runs only on files that
            // contain the word at all.
            if (file.text.find(constant) != std::string::npos && std::regex_search(file.text, found, definition)) {
                // A match without texts does not end the search; the files after it are tried as
                // well.
                if (std::vector<std::string> values = LiteralsIn(OwnPart(found[3])); !values.empty()) return values;
            }
        }
        return {};
    }

    const ContentNames& _content;
    std::vector<SourceFile> _sources;
    /// By source file, without its ending, so that a header and its code share them.
    std::map<std::string, std::set<std::string>> _describedFields;
    std::map<std::string, std::vector<std::string>> _constants;
    // Filled by ScanTags. A tag in here may be absent from the content, as the code itself puts it
    // on an object.
    Names _givenTags;
    // Holds addresses of entries in the static table of Allowances, which stay valid between the
    // calls.
    std::set<const WorkedOut*> _usedAllowances;
    std::vector<Use> _uses;
};

class ContentNamesTest : public GameTest {};

TEST_F(ContentNamesTest, EveryNameThatTheCodeGivesIsInTheContent) {
    const ContentNames content;
    const CodeNames code(content);
    // Both lists are filled completely before anything is expected of them, so a single run shows
    // all that has to be put right.
    std::vector<std::string> unread, missing;
    for (const Use& use : code.Uses()) {
        if (!use.understood)
            unread.push_back(fmt::format("{}: {} {}", use.where, kKindNames[int(use.kind)], use.argument));
        // A use that was not understood has no names, so it is reported once, as unread, and not a
        // second time as missing.
        for (const std::string& name : use.names)
            if (!content.Has(use.kind, name) && !(use.kind == Kind::Tag && code.GivenTags().contains(name)))
                missing.push_back(fmt::format("{}: {} \"{}\"", use.where, kKindNames[int(use.kind)], name));
    }
    // The keys that the code's labels and dialogues take from their fields, as the content leaves or sets them.
    for (const std::string_view field : {".text_key", ".localizationKey"})
        for (const std::string& key : content.FieldValues(field))
            if (!content.Has(Kind::TextKey, key)) missing.push_back(fmt::format("{}: text key \"{}\"", field, key));
    EXPECT_THAT(unread, testing::IsEmpty()) << "say what these stand for in the allowances";
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_THAT(code.UnusedAllowances(), testing::IsEmpty()) << "no call needs these any more";
}

/// The words of every other test, to tell which types the tests build.
Names WordsOfTests() {
    Names words;
    static const std::regex word(R"(\b[A-Za-z_]\w*\b)");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_TREE) / "tests")) {
        // This file is left out because its own tables mention types of the content, which would
        // then count as used by a test. Every other file below the folder is read, whatever its
        // ending.
        if (!entry.is_regular_file() || entry.path().filename() == fs::path(__FILE__).filename()) continue;
        std::ifstream in(entry.path());
        std::stringstream file;
        file << in.rdbuf();
        // Comments are blanked but texts stay, since a test may name a component only inside a
        // scene that it writes as text, as the loader's tests do with GoToSceneButton.
        const std::string text = WithoutComments(file.str());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
            words.insert(it->str());
    }
    return words;
}

TEST_F(ContentNamesTest, EveryRegisteredTypeIsUsedByTheContentOrByATest) {
    const ContentNames content;
    const Names tests = WordsOfTests();
    std::vector<std::string_view> unused;
    // A type passes if the content has it as a component or as an asset, or if its name appears as
    // a word in some test; whether that test really builds it is not asked.
    for (const TypeInfo* type : Types::All())
        if (!content.ComponentTypes().contains(type->name) && !content.AssetTypes().contains(type->name) &&
            !tests.contains(type->name))
            unused.push_back(type->name);
    EXPECT_THAT(unused, testing::IsEmpty()) << "a type that no scene, template or test uses";
}

} // namespace
