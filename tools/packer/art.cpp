/*
 * Turns a folder of SVG files into atlas pages and a list of resources, and renders only files
 * whose inputs have changed. Each file becomes a job that first gathers the texts it draws on,
 * hashes them and looks for a matching record from an earlier run. Jobs without one are rendered
 * by several threads, which keep their exceptions in the job. The results are then joined in the
 * order of the paths, so neither the list nor the reported fault depends on the timing of the
 * threads.
 */
#include "packer/art.h"

#include <atomic>
#include <filesystem>
#include <fnmatch.h>
#include <thread>

#include <fmt/core.h>

#include "engine/assets/packed_data.h"
#include "engine/core/files.h"
#include "packer/art/atlas.h"

namespace packer {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Raise it when the same file would now be packed differently.
constexpr int kPackingVersion = 8;
// The underscore keeps the palette out of ArtFiles.
constexpr std::string_view kPaletteName = "_palette.svg";
// Stands in for a missing palette, so that later steps can parse one in either case.
constexpr std::string_view kNoPalette = "<svg/>";

/// The sprites of a file whose ids match a pattern.
struct Selection {
    SvgText svg;
    // Holds the texts of the files named in data-uses of `svg`. Their own data-uses are not
    // followed.
    std::vector<SvgText> used;
    std::string pattern;
    /// Multiplies their density.
    float detail = 1;
};

/// One art file, and what it gives.
struct Job {
    /// The resource path.
    std::string path;
    // The first is the file itself with the pattern "*"; the others are copied from other files.
    std::vector<Selection> selections;
    std::string fingerprint;
    // Empty until the file is recalled or packed; PackChanged renders just the jobs where it is
    // empty.
    std::optional<std::vector<Resource>> resources;
    // Set by a worker and rethrown by PackArt on the calling thread.
    std::exception_ptr failure;
};

SvgText Read(const fs::path& file) { return {Source::At(file.string()), ReadFile(file)}; }

std::vector<fs::path> ArtFiles(const std::string& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder))
        if (file.extension() == ".svg" && !file.filename().string().starts_with('_')) files.push_back(file);
    // The order in which a directory is listed is unspecified; sorting makes the resource list
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

/// The art files that an attribute of the root names, each with what follows a "#" after its path.
std::vector<std::pair<SvgText, std::string>> ReadNamed(const SvgText& svg, const char* attribute,
                                                       const fs::path& artFolder) {
    const SvgDocument document(svg);
    std::vector<std::pair<SvgText, std::string>> named;
    for (const std::string_view word : Split(document.Root().attribute(attribute).value(), ' ')) {
        if (word.empty()) continue;
        // "Kit#*-2" gives the file Kit.svg and the pattern "*-2". Without a "#" both halves are
        // the path.
        const std::vector<std::string_view> halves = Split(word, '#');
        const fs::path file = artFolder / fmt::format("{}.svg", halves.front());
        if (!fs::exists(file))
            document.SourceOf(document.Root()).Fail(fmt::format("there is no art file \"{}\"", halves.front()));
        named.emplace_back(Read(file), halves.back());
    }
    return named;
}

// A copied file brings the files that it uses itself, as its drawings may refer to their ids.
Selection Select(const SvgText& svg, std::string pattern, const fs::path& artFolder) {
    Selection selection{svg, {}, std::move(pattern)};
    for (auto& named : ReadNamed(svg, "data-uses", artFolder)) selection.used.push_back(std::move(named.first));
    return selection;
}

/// All its own sprites, then those that it copies.
std::vector<Selection> SelectionsOf(const SvgText& svg, const fs::path& artFolder) {
    std::vector<Selection> selections{Select(svg, "*", artFolder)};
    for (const auto& [other, pattern] : ReadNamed(svg, "data-copies", artFolder))
        selections.push_back(Select(other, pattern, artFolder));
    const float detail = SvgDocument(svg).Root().attribute("data-copy-detail").as_float(1);
    // Written as a negation so that NaN is refused too. A missing attribute counts as 1.
    if (!(detail > 0 && detail <= 1)) svg.file.Fail("data-copy-detail must be above 0 and at most 1");
    for (Selection& copied : std::span(selections).subspan(1)) copied.detail = detail;
    return selections;
}

// Covers each text that the pages are drawn from. Patterns and detail need no entry of their own,
// since they stand in the root of the job's own file, whose text is included.
std::string Fingerprint(const Job& job, const SvgText& palette) {
    std::string text = palette.text;
    for (const Selection& selection : job.selections) {
        text += selection.svg.text;
        for (const SvgText& each : selection.used) text += each.text;
    }
    return fmt::format("{} {:x}", kPackingVersion, std::hash<std::string>()(text));
}

std::vector<Picture> RenderAll(const Job& job, const SvgText& palette) {
    std::vector<Picture> pictures;
    for (const auto& [svg, used, pattern, detail] : job.selections) {
        const std::size_t before = pictures.size();
        for (Drawing& drawing : ReadSheet(svg, palette, used)) {
            // The density has to change before Render, which makes the pixels.
            drawing.density *= detail;
            if (fnmatch(pattern.c_str(), drawing.name.c_str(), 0) == 0) pictures.push_back(Render(drawing));
        }
        // The fault is laid to the job's own file, since that is where the pattern is written, not
        // to the file that lacks the sprite.
        if (pictures.size() == before)
            job.selections.front().svg.file.Fail(fmt::format("{} has no sprite \"{}\"", svg.file.file, pattern));
    }
    return pictures;
}

std::string RecordFile(const Job& job, const std::string& outFolder) {
    return fmt::format("{}/{}/{}.packed", outFolder, kPageFolder, job.path);
}

void Record(const Job& job, const std::string& outFolder) {
    WriteFile(RecordFile(job, outFolder),
              PackData(Data::Map({{"fingerprint", job.fingerprint}, {"resources", ToCatalogueLines(*job.resources)}})));
}

/// What was made of the same file before, if all of it is still there.
std::optional<std::vector<Resource>> Recall(const Job& job, const std::string& outFolder) try {
    // Any runtime error while the record is read or unpacked means that nothing is remembered, and
    // the file is simply rendered again.
    const Data record = UnpackData(ReadFile(RecordFile(job, outFolder)));
    if (record["fingerprint"].AsText() != job.fingerprint) return std::nullopt;
    std::vector<Resource> resources = FromCatalogueLines(record["resources"]);
    // Sprites carry an empty file name, which leads to the output folder itself, so in effect this
    // looks for the pages.
    for (const Resource& resource : resources)
        if (!fs::exists(fs::path(outFolder) / resource.file)) return std::nullopt;
    return resources;
} catch (const std::runtime_error&) {
    return std::nullopt;
}

void Pack(Job& job, const SvgText& palette, const std::string& outFolder) try {
    // Rendering comes first: if a drawing is faulty, the earlier pages and their record are still
    // whole. The new record is written last, so a failure while pages are written leaves none
    // behind. Everything is caught, because an exception that left the thread would end the
    // program.
    const std::vector<Picture> pictures = RenderAll(job, palette);
    fs::remove(RecordFile(job, outFolder)); // it describes the pages that are about to be overwritten
    job.resources = WriteAtlas(pictures, job.path, outFolder);
    Record(job, outFolder);
} catch (...) {
    job.failure = std::current_exception();
}

// The counter hands each index to one worker only, so the jobs need no lock. The palette is shared
// but only read.
void PackChanged(std::vector<Job>& jobs, const SvgText& palette, const std::string& outFolder) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++)
            if (!jobs[index].resources) Pack(jobs[index], palette, outFolder);
    };
    // hardware_concurrency may return 0 when the number is unknown. The threads are joined when
    // this vector is destroyed, which comes before the counter and the lambda that they use.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

} // namespace

std::vector<Resource> PackArt(const std::string& artFolder, const std::string& outFolder) {
    const fs::path paletteFile = fs::path(artFolder) / kPaletteName;
    const SvgText palette = fs::exists(paletteFile) ? Read(paletteFile) : SvgText{{}, std::string(kNoPalette)};

    std::vector<Job> jobs;
    for (const fs::path& file : ArtFiles(artFolder)) {
        // "art/Kit/Sheet.svg" in the folder "art" becomes "Kit/Sheet".
        Job& job = jobs.emplace_back(Job{file.lexically_relative(artFolder).replace_extension()});
        // A fault in the attributes of the root is thrown here at once, before anything is
        // rendered.
        job.selections = SelectionsOf(Read(file), artFolder);
        job.fingerprint = Fingerprint(job, palette);
        job.resources = Recall(job, outFolder);
    }
    PackChanged(jobs, palette, outFolder);

    std::vector<Resource> resources;
    for (const Job& job : jobs) {
        // By now the other jobs are done and recorded, so after a fix only the failed files are
        // rendered again. With several failures the first path wins.
        if (job.failure) std::rethrow_exception(job.failure);
        resources.insert(resources.end(), job.resources->begin(), job.resources->end());
    }
    return resources;
}

} // namespace packer
