#include "engine/core/data.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/lasting.h"

namespace engine {
namespace {

struct FileNames : std::set<std::string, std::less<>> {};

} // namespace

Source Source::At(std::string_view file, int line) { return {*Lasting<FileNames>().emplace(file).first, line}; }

void Source::Fail(std::string_view problem) const {
    if (file.empty()) throw DataError(std::string(problem));
    throw DataError(fmt::format("{}:{}: {}", file, std::max(line, 1), problem));
}

Data::Data() = default;
Data::Data(bool flag) : Data(Kind::Bool, flag ? "true" : "false") {}
Data::Data(float number) : Data(Kind::Number, fmt::to_string(number)) {}
Data::Data(double number) : Data(Kind::Number, fmt::to_string(number)) {}
Data::Data(std::string text) : Data(Kind::Text, std::move(text)) {}
Data::Data(std::string_view text) : Data(std::string(text)) {}
Data::Data(const char* text) : Data(std::string(text)) {}
Data::Data(Kind kind, std::string spelling) : _kind(kind), _spelling(std::move(spelling)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(const Data&) = default;
Data& Data::operator=(Data&&) noexcept = default;
Data::~Data() = default;

Data Data::List(std::vector<Data> items) {
    Data list(Kind::List);
    list._items = std::move(items);
    return list;
}

Data Data::Map(std::initializer_list<Entry> entries) {
    Data map(Kind::Map);
    map._entries = entries;
    return map;
}

Data Data::Map() { return Data(Kind::Map); }

const std::string& Data::AsText() const {
    if (!IsScalar()) FailExpecting("a single value");
    return _spelling;
}

bool Data::AsBool() const {
    if (_spelling != "true" && _spelling != "false") FailExpecting("true or false");
    return _spelling == "true";
}

double Data::AsDouble() const {
    const auto number = ParseNumber<double>(_spelling);
    if (!number || !std::isfinite(*number)) FailExpecting("a number");
    return *number;
}

float Data::AsFloat() const {
    const auto number = float(AsDouble());
    if (!std::isfinite(number)) FailExpecting("a smaller number");
    return number;
}

void Data::Expect(Kind container) const {
    if (_kind != container && !IsNull()) FailExpecting(container == Kind::List ? "a list" : "a map");
}

std::span<const Data> Data::Items() const {
    Expect(Kind::List);
    return _items;
}

std::span<Data> Data::Items() {
    Expect(Kind::List);
    return _items;
}

std::span<const Data::Entry> Data::Entries() const {
    Expect(Kind::Map);
    return _entries;
}

std::span<Data::Entry> Data::Entries() {
    Expect(Kind::Map);
    return _entries;
}

const Data* Data::Find(std::string_view key) const {
    for (const Entry& entry : Entries())
        if (entry.key == key) return &entry.value;
    return nullptr;
}

Data* Data::Find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Find(key)); }

const Data& Data::operator[](std::string_view key) const {
    const Data* value = Find(key);
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

void Data::ExpectKeys(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : Entries())
        if (std::find(known.begin(), known.end(), key) == known.end())
            value.Fail(fmt::format("unknown key \"{}\" (known: {})", key, fmt::join(known, ", ")));
}

Data& Data::Add(Data item) {
    Expect(Kind::List);
    _kind = Kind::List;
    return _items.emplace_back(std::move(item));
}

Data& Data::Set(std::string_view key, Data value) {
    if (Data* present = Find(key)) return *present = std::move(value);
    return Append(std::string(key), std::move(value));
}

Data& Data::Append(std::string key, Data value) {
    Expect(Kind::Map);
    _kind = Kind::Map;
    return _entries.emplace_back(std::move(key), std::move(value)).value;
}

bool Data::Remove(std::string_view key) {
    return std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; }) > 0;
}

void Data::FailExpecting(std::string_view expected) const {
    const std::string found = IsScalar() ? fmt::format("\"{}\"", _spelling)
                              : IsList() ? "a list"
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", expected, found));
}

bool Data::operator==(const Data& other) const {
    return _kind == other._kind && _spelling == other._spelling && _items == other._items && _entries == other._entries;
}

} // namespace engine
