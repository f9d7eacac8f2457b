#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

namespace engine {

/// Data that is not what its reader needs. The message starts with the file and line, where they are known.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a content file.
struct Source {
    std::string_view file;
    int line = 0;

    /// Keeps the file's name for the life of the process, so that a source is cheap to copy.
    static Source At(std::string_view file, int line = 0);
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// A tree of values, as read from YAML, JSON or XML. Maps keep their order, scalars their spelling.
/// Every reading operation throws `DataError` when the value is of another shape.
class Data {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };
    struct Entry;

    Data();
    Data(bool flag);
    Data(float number);
    Data(double number);
    template <std::integral Integer>
    Data(Integer number) : Data(Kind::Number, std::to_string(number)) {}
    Data(std::string text);
    Data(std::string_view text);
    Data(const char* text);
    /// A scalar as it is spelled, or an empty list or map.
    explicit Data(Kind kind, std::string spelling = {});
    static Data List(std::vector<Data> items = {});
    static Data Map(std::initializer_list<Entry> entries);
    static Data Map();

    Data(const Data&);
    Data(Data&&) noexcept;
    Data& operator=(const Data&);
    Data& operator=(Data&&) noexcept;
    ~Data();

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    /// Any scalar, as it is spelled.
    const std::string& AsText() const;
    bool AsBool() const;
    /// Finite numbers only.
    double AsDouble() const;
    float AsFloat() const;
    template <std::integral Integer = int>
    Integer AsInt() const {
        if (const auto number = ParseNumber<Integer>(AsText())) return *number;
        FailExpecting("a whole number");
    }

    /// Null reads as an empty list, or an empty map.
    std::span<const Data> Items() const;
    std::span<Data> Items();
    std::span<const Entry> Entries() const;
    std::span<Entry> Entries();
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// The value of a key that must be there.
    const Data& operator[](std::string_view key) const;
    /// Refuses every other key.
    void ExpectKeys(std::initializer_list<std::string_view> known) const;

    /// Null becomes a list, or a map, by these. `Set` keeps the place of a key that is already there.
    Data& Add(Data item);
    Data& Set(std::string_view key, Data value);
    /// Like `Set`, for a key that is known to be new.
    Data& Append(std::string key, Data value);
    bool Remove(std::string_view key);

    [[noreturn]] void Fail(std::string_view problem) const { source.Fail(problem); }
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    /// Compares values, not where they were read.
    bool operator==(const Data& other) const;

    Source source;

private:
    void Expect(Kind container) const;

    Kind _kind = Kind::Null;
    std::string _spelling;
    std::vector<Data> _items;
    std::vector<Entry> _entries;
};

struct Data::Entry {
    std::string key;
    Data value;

    bool operator==(const Entry&) const = default;
};

} // namespace engine
