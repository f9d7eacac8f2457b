/*
 * Emulates Android's Java classes and objects with named methods and fields that C++ code defines.
 * An AndroidObject is a handle to shared members, so a definition made through one handle is seen
 * by its copies. Classes are installed in a lasting registry, then found by name and called;
 * lookups give an empty handle on other platforms, and using such a handle throws AndroidError.
 */
#include "device/android_bridge.h"

#include <map>

#include <fmt/core.h>

#include "device/device.h"
#include "engine/core/lasting.h"

namespace device {

using engine::Lasting;

namespace {

// The transparent comparison lets find take a string_view without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Installed {
    ByName<AndroidObject> classes;
    AndroidObject activity{"android.app.Activity"};
};

bool IsAndroid() { return Device::GetPlatform() == Platform::Android; }

// The returned reference points into the map, so it lasts only as long as that entry does.
template <class T>
const T& Member(const ByName<T>& members, std::string_view type, std::string_view name) {
    const auto found = members.find(name);
    if (found == members.end()) throw AndroidError(fmt::format("{} has no member {}", type, name));
    return found->second;
}

} // namespace

struct AndroidObject::Members {
    struct Callable {
        std::size_t parameterCount;
        Method body;
    };

    std::string type;
    ByName<Callable> methods;
    ByName<AndroidValue> fields;
};

AndroidObject::AndroidObject(std::string type) : _members(std::make_shared<Members>(Members{std::move(type)})) {}

// Every access to the members passes through here, so an empty handle throws instead of following
// a null pointer.
AndroidObject::Members& AndroidObject::Reach() const {
    if (!_members) throw AndroidError("The Android class or object does not exist");
    return *_members;
}

const std::string& AndroidObject::Type() const { return Reach().type; }

AndroidValue AndroidObject::Call(std::string_view method, const AndroidArguments& arguments) const {
    // A copy: the method may drop the last handle on its own object.
    const Members::Callable callable = Member(Reach().methods, Type(), method);
    // The count is checked before the body runs, so a body may index its arguments up to its
    // declared count.
    if (arguments.size() != callable.parameterCount)
        throw AndroidError(fmt::format("{}.{} takes {} arguments", Type(), method, callable.parameterCount));
    return callable.body(arguments);
}

AndroidValue AndroidObject::Call(std::string_view method) const { return Call(method, {}); }

AndroidValue AndroidObject::Field(std::string_view name) const { return Member(Reach().fields, Type(), name); }

// One name holds one method: defining it again replaces the body and the count, so there are no
// overloads. Returning a handle to the same members allows chained definitions.
AndroidObject AndroidObject::Define(std::string method, std::size_t parameterCount, Method body) const {
    Reach().methods[std::move(method)] = {parameterCount, std::move(body)};
    return *this;
}

AndroidObject AndroidObject::DefineField(std::string name, AndroidValue value) const {
    Reach().fields[std::move(name)] = std::move(value);
    return *this;
}

AndroidObject AndroidBridge::FindClass(std::string_view name) {
    const auto& classes = Lasting<Installed>().classes;
    const auto found = classes.find(name);
    return IsAndroid() && found != classes.end() ? found->second : AndroidObject();
}

AndroidObject AndroidBridge::CurrentActivity() { return IsAndroid() ? Activity() : AndroidObject(); }

AndroidObject AndroidBridge::InstallClass(const std::string& name) {
    // Installing a name again puts a new object in the registry; handles found earlier keep the
    // old members.
    return Lasting<Installed>().classes[name] = AndroidObject(name);
}

void AndroidBridge::RemoveClass(const std::string& name) { Lasting<Installed>().classes.erase(name); }

// Unlike CurrentActivity, this does not ask for the platform, so the activity can be given its
// members anywhere.
AndroidObject AndroidBridge::Activity() { return Lasting<Installed>().activity; }

} // namespace device
