#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace device {

class AndroidObject;

/// What crosses the bridge. The first kind is a null, and the result of a method that has none.
using AndroidValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string,
                                  std::vector<std::int64_t>, AndroidObject>;
using AndroidArguments = std::vector<AndroidValue>;

/// A call that did not get through: no such class or member, or arguments of the wrong kinds.
class AndroidError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A handle on an Android class (its members are the static ones), on an object, or on a listener of ours.
/// The last copy releases it. Once its members are defined, any thread may call them.
class AndroidObject {
public:
    using Method = std::function<AndroidValue(const AndroidArguments&)>;

    /// With nothing behind it.
    AndroidObject() = default;
    /// A new object of that class or interface, without members yet. This is how a listener is made:
    ///
    ///     AndroidObject("com.example.Listener").Define<std::int64_t>("onProgress", [](std::int64_t bytes) {...})
    explicit AndroidObject(std::string type);

    explicit operator bool() const { return bool(_members); }
    bool operator==(const AndroidObject&) const = default;

    /// These throw `AndroidError` on an empty handle too. What the method itself throws passes through.
    const std::string& Type() const;
    AndroidValue Call(std::string_view method, const AndroidArguments& arguments) const;
    AndroidValue Call(std::string_view method) const;
    AndroidValue Field(std::string_view name) const;

    /// Gives it a method that takes exactly these kinds, in place of any of that name.
    template <class... Parameters, class Body>
    AndroidObject Define(std::string method, Body body) const;
    AndroidObject DefineField(std::string name, AndroidValue value) const;

private:
    struct Members;

    Members& Reach() const;
    AndroidObject Define(std::string method, std::size_t parameterCount, Method body) const;

    std::shared_ptr<Members> _members;
};

/// The value as that kind. A null is an empty text or an empty handle; any other mismatch throws `AndroidError`.
template <class T>
T AndroidCast(const AndroidValue& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    if (std::is_class_v<T> && std::holds_alternative<std::monostate>(value)) return T();
    throw AndroidError("An Android value is of another kind than expected");
}

/// The way to Android's classes and the plug-ins. Here they are stand-ins, which install themselves. Main thread only.
class AndroidBridge {
public:
    /// Empty when there is no such class, as on every other platform.
    static AndroidObject FindClass(std::string_view name);
    /// Empty on other platforms.
    static AndroidObject CurrentActivity();

    /// For stand-ins: a new class to define members on, in place of any of that name.
    static AndroidObject InstallClass(const std::string& name);
    static void RemoveClass(const std::string& name);
    /// For stand-ins: the activity to define members on, whatever the platform.
    static AndroidObject Activity();
};

template <class... Parameters, class Body>
AndroidObject AndroidObject::Define(std::string method, Body body) const {
    return Define(std::move(method), sizeof...(Parameters), [body](const AndroidArguments& arguments) {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) -> AndroidValue {
            if constexpr (std::is_void_v<std::invoke_result_t<Body, Parameters...>>) {
                body(AndroidCast<Parameters>(arguments[Index])...);
                return {};
            } else {
                return body(AndroidCast<Parameters>(arguments[Index])...);
            }
        }(std::index_sequence_for<Parameters...>());
    });
}

} // namespace device
