/*
 * Turns a tree of `Data` into compact bytes and back, and lays a list of resources out as such a
 * tree, so that a catalogue is one more packed document. `Writer` and `Reader` walk the tree in
 * the same order and number its texts in the same way, so a change to one needs the matching
 * change in the other. File names go into a catalogue as they stand and get its folder put in
 * front when it is read.
 */
#include "engine/assets/packed_data.h"

#include <map>
#include <utility>

#include "engine/core/files.h"

namespace engine {
namespace {

constexpr std::string_view kCatalogueName = "/catalogue.bin";

/// Numbers take seven bits a byte. A text is spelled out once and named by its number from then on.
class Writer {
public:
    void Write(const Data& data) {
        Write(std::size_t(data.GetKind()));
        Write(data.source.file);
        Write(std::size_t(data.source.line));
        if (data.IsScalar()) {
            Write(std::string_view(data.AsText()));
        } else if (data.IsList()) {
            Write(data.Items().size());
            for (const Data& item : data.Items()) Write(item);
        } else if (data.IsMap()) {
            Write(data.Entries().size());
            for (const auto& [key, value] : data.Entries()) {
                Write(std::string_view(key));
                Write(value);
            }
        }
    }

    std::string bytes;

private:
    // The low bits go first, and a set high bit says that more bytes follow: 300 becomes 0xAC (44
    // with the high bit set), then 0x02.
    void Write(std::size_t number) {
        for (; number >= 0x80; number >>= 7) bytes += char(number | 0x80);
        bytes += char(number);
    }

    void Write(std::string_view text) {
        // A new text gets the count of those before it as its number. "a", "b", "a" come out as 0
        // with its letters, 1 with its letters, then 0 alone.
        const auto [known, isNew] = _texts.emplace(text, _texts.size());
        Write(known->second);
        if (!isNew) return;
        Write(text.size());
        bytes += text;
    }

    // The keys are views, so the texts being written must stay in place until the writer is done.
    std::map<std::string_view, std::size_t> _texts;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    Data Read() {
        const std::size_t kind = Number();
        // `Map` has to stay the last kind, since a number above it is refused before the cast.
        if (kind > std::size_t(Data::Kind::Map)) Damaged();
        if (const std::string_view file = Text(); file != _source.file) _source = Source::At(file);
        const Source source{_source.file, int(Number())};

        Data data{Data::Kind(kind)};
        if (data.IsScalar()) {
            data = Data(Data::Kind(kind), std::string(Text()));
        } else if (data.IsList()) {
            for (std::size_t count = Number(); count > 0; --count) data.Add(Read());
        } else if (data.IsMap()) {
            for (std::size_t count = Number(); count > 0; --count) {
                std::string key(Text());
                data.Append(std::move(key), Read());
            }
        }
        data.source = source;
        return data;
    }

private:
    [[noreturn]] static void Damaged() { throw DataError("packed content is damaged"); }

    std::string_view Take(std::size_t count) {
        if (count > _bytes.size()) Damaged();
        // `exchange` returns the old view, cut to `count`, while `_bytes` moves on past it.
        // Nothing is copied, so the packed bytes must outlast the reader.
        return std::exchange(_bytes, _bytes.substr(count)).substr(0, count);
    }

    std::size_t Number() {
        std::size_t number = 0;
        // At most ten bytes, with shifts from 0 to 63; if the tenth still has its high bit set,
        // the number is damaged.
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = std::uint8_t(Take(1).front());
            number |= std::size_t(byte & 0x7F) << shift;
            if (byte < 0x80) return number;
        }
        Damaged();
    }

    std::string_view Text() {
        const std::size_t index = Number();
        // Numbers are given out in order, so one equal to the size announces a new text, and a
        // larger one cannot be right.
        if (index > _texts.size()) Damaged();
        if (index == _texts.size()) _texts.push_back(Take(Number()));
        return _texts[index];
    }

    std::string_view _bytes;
    std::vector<std::string_view> _texts;
    Source _source;
};

} // namespace

std::string PackData(const Data& data) {
    Writer writer;
    writer.Write(data);
    return std::move(writer.bytes);
}

Data UnpackData(std::string_view bytes) { return Reader(bytes).Read(); }

Data ReadDocument(const Resource& resource) {
    return resource.file.empty() ? resource.data : UnpackData(ReadFile(resource.file));
}

Data ToCatalogueLines(const std::vector<Resource>& resources) {
    Data lines = Data::List();
    // `FromCatalogueLines` reads the cells back by position, so both must keep this order.
    for (const Resource& each : resources) lines.Add(Data::List({each.path, each.kind, each.file, each.data}));
    return lines;
}

std::vector<Resource> FromCatalogueLines(Data lines) {
    std::vector<Resource> resources;
    for (Data& line : lines.Items()) {
        const std::span<Data> cells = line.Items();
        if (cells.size() != 4) line.FailExpecting("a line of the catalogue");
        resources.push_back({cells[0].AsText(), cells[1].AsText(), cells[2].AsText(), std::move(cells[3])});
    }
    return resources;
}

void WriteCatalogue(const std::string& folder, const std::vector<Resource>& resources) {
    WriteFile(folder + std::string(kCatalogueName), PackData(ToCatalogueLines(resources)));
}

std::vector<Resource> ReadCatalogue(const std::string& folder) {
    std::vector<Resource> resources = FromCatalogueLines(UnpackData(ReadFile(folder + std::string(kCatalogueName))));
    for (Resource& resource : resources)
        if (!resource.file.empty()) resource.file = folder + "/" + resource.file;
    return resources;
}

} // namespace engine
