#pragma once

#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/scene/object.h"

namespace engine {

class Asset;
class SceneObject;

/// Where data is being read: it turns the names in the data into objects.
struct Scope {
    /// The kind of object that a field can hold.
    struct Wanted {
        std::string_view type;
        bool isAsset;
        bool (*accepts)(const Object&);
    };

    /// The object whose component is being read; none for an asset.
    Ref<SceneObject> origin;
    /// Whether a record passes over the keys it does not know, and over nulls.
    bool lenient = false;

    /// Throws `DataError` when nothing of the wanted kind goes by that name.
    Ref<Object> Resolve(const Data& name, const Wanted& wanted) const;
};

/// Pairs each object of a tree with its copy.
class Counterparts {
public:
    void Add(const Object& original, Object& copy) { _copies[&original] = &copy; }
    /// Null for an object outside the tree.
    Object* Of(const Object* original) const {
        const auto found = _copies.find(original);
        return found == _copies.end() ? nullptr : found->second;
    }

private:
    std::map<const Object*, Object*> _copies;
};

/// How a type is read from data, written to it, and copied into a copied tree. Specialise it for a new kind of field;
/// `Copy` may be left out where assignment does.
template <class T>
struct Codec;

template <class T>
T ReadValue(const Data& data, const Scope& scope = {}) {
    T value{};
    Codec<T>::Read(value, data, scope);
    return value;
}

/// For data from outside, which may hold more than is asked for. A value of the wrong shape still throws.
template <class T>
T ReadLeniently(const Data& data) {
    return ReadValue<T>(data, {.lenient = true});
}

template <class T>
Data WriteValue(const T& value) {
    return Codec<T>::Write(value);
}

template <class T>
void CopyValue(T& to, const T& from, const Counterparts& copies) {
    if constexpr (requires { Codec<T>::Copy(to, from, copies); })
        Codec<T>::Copy(to, from, copies);
    else
        to = from;
}

/// One listed field, with its type erased.
struct Field {
    std::string_view name;
    void* value;
    const std::type_info* type;
    void (*read)(void* value, const Data&, const Scope&);
    Data (*write)(const void* value);
    void (*copy)(void* to, const void* from, const Counterparts&);
};

/// A request to find a bindable method by name, to check its argument, and perhaps to call it.
struct MethodCall {
    Object& target;
    std::string_view name;
    const Data& argument;
    const Scope& scope;
    bool onlyCheck = false;
    bool found = false;
};

/// What `Describe` writes its list into:
///
///     fields("_speed", _speed)("_target", _target);
///     fields.Method("FinishLevel", &InSalonSceneController::FinishLevel);
class Fields {
public:
    explicit Fields(MethodCall* call = nullptr) : _call(call) {}

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        _list.push_back({
            name,
            &value,
            &typeid(T),
            [](void* to, const Data& data, const Scope& scope) { Codec<T>::Read(*static_cast<T*>(to), data, scope); },
            [](const void* from) { return WriteValue(*static_cast<const T*>(from)); },
            [](void* to, const void* from, const Counterparts& copies) {
                CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
            },
        });
        return *this;
    }

    /// Inner state that a copy must keep. Content cannot set it, and dumps leave it out.
    template <class T>
    Fields& Unnamed(T& value) {
        return (*this)({}, value);
    }

    /// A method that data may bind to a control or an animation event. It takes no argument, or one of a field's type.
    template <class Class, class Result, class... Argument>
    Fields& Method(std::string_view name, Result (Class::*method)(Argument...)) {
        return Offer<Argument...>(name,
                                  [&](auto&... value) { (static_cast<Class&>(_call->target).*method)(value...); });
    }

    template <class Result, class... Argument>
    Fields& Method(std::string_view name, Result (*function)(Argument...)) {
        return Offer<Argument...>(name, function);
    }

    template <class T>
    static Fields Of(const T& described) {
        Fields fields;
        const_cast<T&>(described).Describe(fields); // listing changes nothing
        return fields;
    }

    /// Fields that the data does not name keep their values; a key that is no field is an error.
    void Read(const Data& data, const Scope& scope, std::string_view typeName) const;
    /// Leaves out what has no plain form, such as references to scene objects.
    Data Write() const;
    void CopyFrom(const Fields& original, const Counterparts& copies) const;
    std::span<const Field> List() const { return _list; }

private:
    template <class... Argument>
    Fields& Offer(std::string_view name, auto&& perform) {
        static_assert(sizeof...(Argument) <= 1, "A bindable method takes at most one argument");
        if (!_call || _call->found || _call->name != name) return *this;
        _call->found = true;
        std::tuple values{ReadValue<std::decay_t<Argument>>(_call->argument, _call->scope)...};
        if (!_call->onlyCheck) std::apply(perform, values);
        return *this;
    }

    std::vector<Field> _list;
    MethodCall* _call;
};

template <class T>
    requires std::is_arithmetic_v<T> || std::same_as<T, std::string>
struct Codec<T> {
    static void Read(T& value, const Data& data, const Scope&) {
        if constexpr (std::same_as<T, std::string>)
            value = data.IsNull() ? std::string() : data.AsText();
        else if constexpr (std::same_as<T, bool>)
            value = data.AsBool();
        else if constexpr (std::same_as<T, float>)
            value = data.AsFloat();
        else if constexpr (std::same_as<T, double>)
            value = data.AsDouble();
        else
            value = data.AsInt<T>();
    }
    static Data Write(const T& value) { return value; }
};

/// `[x, y]`, or one number for both.
template <>
struct Codec<Vec2> {
    static void Read(Vec2& value, const Data& data, const Scope&);
    static Data Write(const Vec2& value);
};

/// `[x, y, z]`; `[x, y]`, or one number for both, leaves z as it is.
template <>
struct Codec<Vec3> {
    static void Read(Vec3& value, const Data& data, const Scope&);
    static Data Write(const Vec3& value);
};

/// `"#RRGGBB"`, `"#RRGGBBAA"`, or three or four numbers from 0 to 1.
template <>
struct Codec<Color> {
    static void Read(Color& value, const Data& data, const Scope&);
    static Data Write(const Color& value);
};

/// `[x, y, width, height]`.
template <>
struct Codec<Rect> {
    static void Read(Rect& value, const Data& data, const Scope&);
    static Data Write(const Rect& value);
};

/// Data that its owner reads by itself.
template <>
struct Codec<Data> {
    static void Read(Data& value, const Data& data, const Scope&) { value = data; }
    static Data Write(const Data& value) { return value; }
};

[[noreturn]] void FailExpectingOneOf(const Data& data, std::span<const std::string_view> names);

/// By member name; a value that has none, such as a set of flags, by its number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    using Number = std::underlying_type_t<E>;
    static void Read(E& value, const Data& data, const Scope&) {
        if (const auto member = EnumFromName<E>(data.AsText()))
            value = *member;
        else if (const auto number = ParseNumber<Number>(data.AsText()))
            value = E(*number);
        else
            FailExpectingOneOf(data, kEnumNames<E>);
    }
    static Data Write(E value) { return EnumName(value).empty() ? Data(Number(value)) : Data(EnumName(value)); }
};

/// An asset by its resource path. A scene object or its component by name or path, "." for the own object,
/// or `{template: PATH}`.
template <class T>
struct Codec<Ref<T>> {
    static constexpr bool kIsAsset = std::is_base_of_v<Asset, T>;

    static void Read(Ref<T>& value, const Data& data, const Scope& scope) {
        value = data.IsNull() ? nullptr : scope.Resolve(data, {TypeName<T>(), kIsAsset, &IsA<T>}).template As<T>();
    }
    static Data Write(const Ref<T>& value) {
        if constexpr (kIsAsset)
            if (value) return value->Name();
        return {};
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Counterparts& copies) {
        Object* copy = kIsAsset ? nullptr : copies.Of(from.template As<Object>().Get());
        to = copy ? Ref<Object>(copy).As<T>() : from;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Data& data, const Scope& scope) {
        list.clear();
        for (const Data& item : data.Items()) list.push_back(ReadValue<T>(item, scope));
    }
    static Data Write(const std::vector<T>& list) {
        Data items = Data::List();
        for (const T& item : list)
            if (items.Add(WriteValue(item)).IsNull()) return {};
        return items;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Counterparts& copies) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], copies);
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;
    static void Read(Map& map, const Data& data, const Scope& scope) {
        map.clear();
        for (const auto& [key, value] : data.Entries()) Codec<T>::Read(map[key], value, scope);
    }
    static Data Write(const Map& map) {
        Data entries = Data::Map();
        for (const auto& [key, value] : map) entries.Append(key, WriteValue(value));
        return entries;
    }
    static void Copy(Map& to, const Map& from, const Counterparts& copies) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, const Scope& scope) {
        value = data.IsNull() ? std::nullopt : std::optional(ReadValue<T>(data, scope));
    }
    static Data Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Data(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Counterparts& copies) {
        to.reset();
        if (from) CopyValue(to.emplace(), *from, copies);
    }
};

/// A plain record with a `Describe` of its own.
template <class T>
    requires requires(T record, Fields fields) { record.Describe(fields); }
struct Codec<T> {
    static void Read(T& record, const Data& data, const Scope& scope) {
        Fields::Of(record).Read(data, scope, TypeName<T>());
    }
    static Data Write(const T& record) { return Fields::Of(record).Write(); }
    static void Copy(T& to, const T& from, const Counterparts& copies) {
        Fields::Of(to).CopyFrom(Fields::Of(from), copies);
    }
};

} // namespace engine
