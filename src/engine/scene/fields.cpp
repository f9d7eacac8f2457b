/*
 * Moves field values between objects and data, and from an original to its copy. Fields walks the
 * list that Describe filled and leaves each value to the functions stored with it, which lead to
 * codecs such as those for vectors, colours and rectangles below.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include "engine/core/hex_color.h"

namespace engine {
namespace {

/// Fills the first of `numbers` from a list of at least `least` of them.
void ReadNumbers(std::initializer_list<float*> numbers, std::size_t least, const Data& data, std::string_view shape) {
    // The upper bound keeps the loop below within the pointers. With three pointers and a least of
    // 2, lists of two or three pass, and a missing third number leaves its target untouched.
    if (!data.IsList() || data.Items().size() < least || data.Items().size() > numbers.size())
        data.FailExpecting(shape);
    const auto* number = numbers.begin();
    for (const Data& item : data.Items()) **number++ = item.AsFloat();
}

} // namespace

void Fields::Read(const Data& data, const Scope& scope, std::string_view typeName) const {
    for (const Data::Entry& entry : data.Entries()) {
        const auto field =
            std::find_if(_list.begin(), _list.end(), [&](const Field& f) { return f.name == entry.key; });
        // A strict read hands null on to the field's codec, which may take it as a value, such as
        // an empty string or handle.
        if (scope.lenient && (field == _list.end() || entry.value.IsNull())) continue;
        if (field == _list.end()) entry.value.Fail(fmt::format("{} has no field \"{}\"", typeName, entry.key));
        // Fields are set in the order of the data, so those before a failing entry keep their new
        // values.
        field->read(field->value, entry.value, scope);
    }
}

Data Fields::Write() const {
    Data map = Data::Map();
    for (const Field& field : _list)
        if (Data value = field.write(field.value); !field.name.empty() && !value.IsNull())
            map.Set(field.name, std::move(value));
    return map;
}

void Fields::CopyFrom(const Fields& original, const Counterparts& copies) const {
    // Fields pair up by position and their types are erased, so both objects must list the same
    // types in the same order.
    for (std::size_t i = 0; i < _list.size(); ++i) _list[i].copy(_list[i].value, original._list.at(i).value, copies);
}

void Codec<Vec2>::Read(Vec2& value, const Data& data, const Scope&) {
    if (data.IsScalar())
        value = Vec2(data.AsFloat());
    else
        ReadNumbers({&value.x, &value.y}, 2, data, "[x, y]");
}

Data Codec<Vec2>::Write(const Vec2& value) { return Data::List({value.x, value.y}); }

void Codec<Vec3>::Read(Vec3& value, const Data& data, const Scope&) {
    if (data.IsScalar())
        value.x = value.y = data.AsFloat();
    else
        ReadNumbers({&value.x, &value.y, &value.z}, 2, data, "[x, y] or [x, y, z]");
}

Data Codec<Vec3>::Write(const Vec3& value) { return Data::List({value.x, value.y, value.z}); }

void Codec<Color>::Read(Color& value, const Data& data, const Scope&) {
    const std::optional<Color> hex = data.IsScalar() ? ParseHexColor(data.AsText()) : std::nullopt;
    // White comes first so that three numbers, which do not reach alpha, leave it as white has it.
    // Text that is no hex colour fails in ReadNumbers, as it is no list.
    value = hex.value_or(kWhite);
    if (!hex) ReadNumbers({&value.r, &value.g, &value.b, &value.a}, 3, data, "\"#RRGGBB\" in quotes, or [r, g, b, a]");
}

Data Codec<Color>::Write(const Color& value) { return Data::List({value.r, value.g, value.b, value.a}); }

void Codec<Rect>::Read(Rect& value, const Data& data, const Scope&) {
    Vec2 corner, size;
    ReadNumbers({&corner.x, &corner.y, &size.x, &size.y}, 4, data, "[x, y, width, height]");
    // The last two numbers are a size, not a corner: [10, 20, 30, 40] reaches from (10, 20) to
    // (40, 60).
    value = Rect::FromSize(corner, size);
}

Data Codec<Rect>::Write(const Rect& value) {
    return Data::List({value.min.x, value.min.y, value.Width(), value.Height()});
}

void FailExpectingOneOf(const Data& data, std::span<const std::string_view> names) {
    std::vector<std::string_view> members(names.begin(), names.end());
    std::erase(members, std::string_view());
    data.FailExpecting(fmt::format("one of {}", fmt::join(members, ", ")));
}

} // namespace engine
