/*
 * Packs the art, the files of the shelves, the streaming files and the sound bundles, then mounts
 * the result and loads it back as a test. Run puts each piece of work through Try, which turns an
 * exception into a fault line, so one bad file does not hide the faults of the next. Packed files
 * leave their entries in `_resources`, from which Check writes the catalogue, and that happens
 * only if there were no faults before.
 */
#include "packer/pack.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/packed_data.h"
#include "engine/assets/scene_plan.h"
#include "engine/assets/yaml.h"
#include "engine/core/files.h"
#include "engine/scene/stage.h"
#include "engine/sound/ogg_file.h"
#include "packer/art.h"
#include "packer/bundles.h"
#include "packer/expander.h"

namespace packer {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A folder of the content, what its files' resource paths start with, and what its YAML files are.
struct Shelf {
    std::string_view folder, prefix, yamlKind;
    /// Empty when it takes any file.
    std::string_view ending;
};

// The templates have to stay first, because Run takes `kShelves[0]` to work out the paths under
// which templates are found.
constexpr Shelf kShelves[] = {
    {"templates", "", "template", ".yaml"}, {"scenes", "Scenes/", "scene", ".yaml"}, {"settings", "", "asset", ".yaml"},
    {"rigs", "Rigs/", "asset", ".yaml"},    {"sounds", "Sounds/", "", ".ogg"},       {"text", "", "asset", ""},
    {"resources", "", "asset", ""},
};

bool IsContent(const fs::path& file) { return file.extension() != ".md" && !file.filename().string().starts_with('.'); }

// Sorted, because a directory walk has no fixed order and the catalogue and faults should not
// depend on it. A folder that does not exist counts as empty.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && IsContent(entry)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Any error in reading or checking is raised again as a failure at this file.
void CheckSound(const fs::path& file) try { CheckOgg(ReadFile(file)); } catch (const std::runtime_error& problem) {
    Source::At(file.string()).Fail(std::string("the sound is damaged: ") + problem.what());
}

class Packer {
public:
    Packer(fs::path content, fs::path out) : _content(std::move(content)), _out(std::move(out)) {}

    std::vector<std::string> Run() {
        // Goes first because it replaces the whole list, to which Pack then appends.
        Try([&] { _resources = PackArt(_content / "art", _out); });
        // Templates are all read before anything is expanded, since any file may nest any of them.
        // Those starting with "_" are read here too, although Pack passes them over.
        for (const fs::path& file : FilesIn(_content / "templates"))
            Try([&] { _templates[ToLower(PathOf(file, kShelves[0]))] = ReadYaml(file); });
        for (const Shelf& shelf : kShelves)
            for (const fs::path& file : FilesIn(_content / shelf.folder)) Try([&] { Pack(file, shelf); });
        Try([&] { Mirror("streaming"); });
        Try([&] { PackBundles(_content / "sounds", _out / kBundleFolder); });
        // A file that could not be packed would only show up again, in all that refers to it.
        if (_faults.empty()) Try([&] { Check(); });
        return _faults;
    }

private:
    void Try(auto&& work) {
        try {
            work();
        } catch (const std::exception& fault) {
            // The same fault can come up twice: a template with broken YAML fails when it is read
            // above and again in Pack.
            if (std::find(_faults.begin(), _faults.end(), fault.what()) == _faults.end())
                _faults.emplace_back(fault.what());
        }
    }

    // "rigs/cat/walk.yaml" becomes "Rigs/cat/walk", while "scenes/farm/Barn.yaml" becomes
    // "Scenes/Barn".
    std::string PathOf(fs::path file, const Shelf& shelf) const {
        file.replace_extension();
        // Scenes go by their names alone, whatever folder they are kept in.
        const fs::path name =
            shelf.yamlKind == "scene" ? file.filename() : file.lexically_relative(_content / shelf.folder);
        return std::string(shelf.prefix) + name.string();
    }

    static Data ReadYaml(const fs::path& file) { return ParseYaml(ReadFile(file), file.string()); }

    // Paths match whatever their case. The pointer stays good, as the map is filled before the
    // first expansion, and Expander relies on it to recognise a template that is still open.
    const Data* FindTemplate(std::string_view path) const {
        const auto found = _templates.find(ToLower(path));
        return found == _templates.end() ? nullptr : &found->second;
    }

    Data Expand(const fs::path& file, const Resource& resource) const {
        Expander expander([this](std::string_view path) { return FindTemplate(path); });
        // Packed by itself, a template gets the defaults of its parameters.
        if (resource.kind == "template") return expander.Template(ReadYaml(file));
        // Assets are parsed but not expanded, so a `$` in them stays as written.
        return resource.kind == "scene" ? expander.Scene(ReadYaml(file)) : ReadYaml(file);
    }

    void Pack(const fs::path& file, const Shelf& shelf) {
        if (file.filename().string().starts_with('_')) return; // only ever nested in others
        Resource resource{.path = PathOf(file, shelf)};
        // Set before the first check, so that a failure can name the file.
        resource.data.source = Source::At(file.string());
        if (!shelf.ending.empty() && file.extension() != shelf.ending)
            resource.data.Fail("expected a " + std::string(shelf.ending) + " file");
        if (file.extension() == ".ogg") CheckSound(file);
        if (file.extension() == ".yaml") {
            resource.kind = shelf.yamlKind;
            // Keeps the folders, so "scenes/farm/Barn.yaml" is written to "scenes/farm/Barn.bin"
            // although its resource path leaves "farm" out.
            resource.file = file.lexically_relative(_content).replace_extension(".bin");
            WriteFile(_out / resource.file, PackData(Expand(file, resource)));
        } else {
            resource.kind = file.extension() == ".ogg" ? "sound" : "text";
            resource.file = Copy(file);
        }
        // Reached only when all went well, so a file that failed leaves no entry.
        _resources.push_back(std::move(resource));
    }

    fs::path Copy(const fs::path& file) const {
        fs::path relative = file.lexically_relative(_content);
        // Copying a file does not create the folders above it.
        fs::create_directories((_out / relative).parent_path());
        fs::copy_file(file, _out / relative, fs::copy_options::overwrite_existing);
        return relative;
    }

    /// These files are found without the catalogue, so one that was deleted must not linger.
    void Mirror(const fs::path& folder) const {
        // FilesIn has finished its walk before the first file is removed. The relative path still
        // begins with `folder`, so it fits the content folder as well.
        for (const fs::path& file : FilesIn(_out / folder))
            if (!fs::exists(_content / file.lexically_relative(_out))) fs::remove(file);
        for (const fs::path& file : FilesIn(_content / folder)) Copy(file);
    }

    void Check() {
        // The catalogue has to be on disk before the folder is mounted.
        WriteCatalogue(_out, _resources);
        Resources::Mount(_out);
        const auto goOn = [](const Object&) { return false; }; // so that all of that path are loaded
        for (const std::string& path : Resources::List("")) Try([&] { Resources::Require(path, goOn); });
        // Scenes are built from the other resources, so a broken one would be reported again by
        // those that use it.
        if (!_faults.empty()) return;
        for (const Ref<ScenePlan>& plan : Resources::LoadAll<ScenePlan>(ScenePlan::kFolder)) {
            Scene scene({plan->Name()});
            Try([&] { plan->Build(scene); });
        }
    }

    fs::path _content, _out;
    std::map<std::string, Data> _templates;
    std::vector<Resource> _resources;
    std::vector<std::string> _faults;
};

} // namespace

std::vector<std::string> PackContent(const std::string& contentFolder, const std::string& outFolder) {
    return Packer(contentFolder, outFolder).Run();
}

} // namespace packer
