/*
 * Turns JSON text into `Data` and back. The parser reports each piece to `Builder`, which keeps
 * the lists and maps that are still open on a stack and adds each value to the innermost one; a
 * value outside them all becomes the result. Malformed text leaves by exception, so the parser's
 * return value is not looked at. Writing recurses over the kinds of `Data`.
 */
#include "engine/storage/json.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

/// `Data` is copied and freed by recursion, so its depth must not be left to the sender.
constexpr std::size_t kDeepestNesting = 128;

class Builder final : public Json::json_sax_t {
public:
    bool null() override { return Put(Data()); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    bool number_unsigned(std::uint64_t number) override { return Put(number); }
    /// A spelling too small to stand as a double, like 1e-400, is kept as the value it rounds to (zero without a
    /// sign), so that it reads as a number and writes back as the same one.
    bool number_float(double number, const std::string& spelling) override {
        if (ParseNumber<double>(spelling)) return Put(Data(Data::Kind::Number, spelling));
        return Put(number == 0 ? Data(0) : Data(number));
    }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Data::Map()); }
    bool key(std::string& key) override {
        // The key waits here for its value, even while that value is a container with keys of its
        // own further up the stack.
        _open.back().key = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Data::List()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        // The parser also comes here for a number too large for a double, such as 1e999.
        throw DataError("malformed JSON at byte " + std::to_string(position));
    }

    Data result;

private:
    struct Container {
        Data data;
        std::string key;
        // Where each key stands among the entries of `data`, so that a repeated one is found
        // without going through them all.
        std::map<std::string, std::size_t> places;

        // In {"a":1,"b":2,"a":3} the second "a" is found at place 0 and only its value is
        // replaced, which leaves a as 3, then b as 2.
        void Add(Data value) {
            if (data.IsList())
                data.Add(std::move(value));
            else if (const auto [place, isNew] = places.emplace(key, places.size()); isNew)
                data.Append(key, std::move(value));
            else
                data.Entries()[place->second].value = std::move(value);
        }
    };

    bool Put(Data value) {
        if (_open.empty())
            result = std::move(value);
        else
            _open.back().Add(std::move(value));
        return true;
    }

    bool Open(Data empty) {
        // Checked before the push: 128 containers may be open at once, and one more throws.
        if (_open.size() == kDeepestNesting) throw DataError("JSON is nested too deeply");
        _open.push_back({std::move(empty)});
        return true;
    }

    bool Close() {
        Data finished = std::move(_open.back().data);
        // Popped before `Put`, so that the finished container goes into its parent, or becomes the
        // result if it has none.
        _open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Container> _open;
};

std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

// A spelling that does not parse becomes not-a-number here, so it too is written as null.
bool IsFinite(const Data& number) { return std::isfinite(ParseNumber<double>(number.AsText()).value_or(NAN)); }

std::string Joined(const auto& members, auto write) {
    std::string text;
    for (const auto& member : members) text += (text.empty() ? "" : ",") + write(member);
    return text;
}

std::string WriteEntry(const Data::Entry& entry) { return Quoted(entry.key) + ':' + WriteJson(entry.value); }

} // namespace

Data ParseJson(std::string_view text) {
    Builder builder;
    Json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string WriteJson(const Data& data) {
    switch (data.GetKind()) {
    case Data::Kind::Null: break;
    case Data::Kind::Bool: return data.AsText();
    case Data::Kind::Number: return IsFinite(data) ? data.AsText() : "null";
    case Data::Kind::Text: return Quoted(data.AsText());
    case Data::Kind::List: return '[' + Joined(data.Items(), WriteJson) + ']';
    case Data::Kind::Map: return '{' + Joined(data.Entries(), WriteEntry) + '}';
    }
    return "null";
}

} // namespace engine
