/*
 * Serves typed reads of remote values through static calls that share one service, made on first
 * need. On a mobile device that service is a ConfigService; elsewhere, or when making it fails, it
 * is an InvalidService, which is done at once and has no values. Creating a ConfigService starts
 * an activation and then a fetch; Finish marks the end and passes the waiting callbacks to a later
 * frame. A read does not wait for the fetch, so callers who need fresh values go through Update or
 * let a scene switch wait.
 */
#include "framework/services/remote_config.h"

#include <functional>
#include <limits>

#include "device/device.h"
#include "device/remote_values_stand_in.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "framework/core/next_frame_call.h"
#include "framework/scenes/scene_loader_base.h"

namespace MOX::Services {
namespace {

// The lock keeps two first callers on different threads from making two services, and so from
// starting two fetches.
struct Held {
    std::shared_ptr<RemoteConfig::IService> service;
    std::mutex creating;
};

using Constructor = std::shared_ptr<RemoteConfig::IService> (*)();

/// The services that may be made by their type name, so that this front needs no word of the modules behind them.
const Constructor* FindServiceType(std::string_view name) {
    // Built on the first call and then kept, so a pointer into it stays valid after the return.
    static const std::map<std::string_view, Constructor> types = {
        {RemoteConfig::kConfigServiceType,
         [] { return ConfigService::Create(device::RemoteConfigSdk::DefaultInstance()); }},
    };
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

void ReadyForNews() {}

// Any standard exception, from a missing key to a number too large for an int, becomes the default
// unless the caller asked for the throw. A null dictionary is no exception: it is returned as it
// is, and the default is not used.
template <class T>
T Read(const std::string& key, T defaultValue, bool throwOnNotFound,
       T (RemoteConfig::IService::*get)(const std::string&)) {
    try {
        return (*RemoteConfig::GetService().*get)(key);
    } catch (const std::exception&) {
        if (throwOnNotFound) throw;
        return defaultValue;
    }
}

} // namespace

Routine RemoteConfig::InvalidService::GetEnumerator() { co_return; }

std::out_of_range RemoteConfig::InvalidService::NotFound(const std::string& key) {
    return std::out_of_range("The given key '" + key + "' was not present in the remote config.");
}

// Looks without making a service, so asking starts no fetch.
bool RemoteConfig::IsUpdated() {
    const std::shared_ptr<IService>& service = Lasting<Held>().service;
    return service && service->isDone();
}

// An empty callback is still of use, as it makes the service and so starts the fetch. If the fetch
// ends between the check and the subscription, SubscribeUpdated queues the callback itself.
void RemoteConfig::Update(const Action& callback) {
    const std::shared_ptr<IService>& service = GetService();
    if (!service->isDone())
        service->SubscribeUpdated(callback);
    else if (callback)
        callback();
}

void RemoteConfig::UpdateWhileSceneLoading() {
    const std::shared_ptr<IService>& service = GetService();
    if (!service->isDone()) SceneManagement::SceneLoaderBase::AddLoadable(service);
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& defaultValue, bool throwOnNotFound) {
    return Read<std::string>(key, defaultValue, throwOnNotFound, &IService::GetString);
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
    return Read<int>(key, defaultValue, throwOnNotFound, &IService::GetInt);
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
    return Read<bool>(key, defaultValue, throwOnNotFound, &IService::GetBool);
}

std::optional<RemoteConfig::Dictionary>
RemoteConfig::GetDictionary(const std::string& key, std::optional<Dictionary> defaultValue, bool throwOnNotFound) {
    return Read<std::optional<Dictionary>>(key, std::move(defaultValue), throwOnNotFound, &IService::GetDictionary);
}

// The lock is not recursive, so nothing called while making the service may come back here.
const std::shared_ptr<RemoteConfig::IService>& RemoteConfig::GetService() {
    Held& held = Lasting<Held>();
    const std::lock_guard lock(held.creating);
    if (!held.service) held.service = MakeService();
    return held.service;
}

// A missing type, a null result and an exception all end in the catch. The InvalidService it
// returns is kept like any other, so making is not tried again.
std::shared_ptr<RemoteConfig::IService> RemoteConfig::MakeService() {
    if (!device::Device::IsMobile()) return std::make_shared<InvalidService>();
    try {
        const Constructor* make = FindServiceType(kConfigServiceType);
        if (!make) throw std::runtime_error("No service type " + std::string(kConfigServiceType));
        if (std::shared_ptr<IService> made = (*make)()) return made;
        throw std::runtime_error(std::string(kConfigServiceType) + " made no service");
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return std::make_shared<InvalidService>();
    }
}

std::shared_ptr<RemoteConfig::IService> ConfigService::Create(device::RemoteConfigSdk& remote) {
    // The fetch ends on a worker thread, which cannot make the agent that carries its news to the main thread.
    NextFrameCall::AddOneTimeCall(&ReadyForNews);
    // The shared pointer must own the service before Start runs; otherwise weak_from_this would be
    // empty and the steps would do nothing.
    std::shared_ptr<ConfigService> service(new ConfigService(remote));
    service->Start();
    return service;
}

void ConfigService::Start() {
    // The vendor completes on a worker thread; the service outlives its steps, since the front keeps it for good.
    std::weak_ptr<ConfigService> self = weak_from_this();
    _remote.ActivateAsync([self](bool /*activated*/) {
        if (const std::shared_ptr<ConfigService> service = self.lock())
            service->_remote.FetchAndActivateAsync([self](bool /*fetched*/) {
                if (const std::shared_ptr<ConfigService> done = self.lock()) done->Finish();
            });
    });
}

void ConfigService::Finish() {
    std::vector<Action> callbacks;
    {
        // Flag and swap share one lock: a subscriber either enters the list before it is taken or
        // sees the flag. Apart, a callback could enter the emptied list and wait for good.
        const std::lock_guard lock(_mutex);
        _isDone = true;
        callbacks.swap(OnUpdated);
    }
    NextFrameCall::Add(Action([callbacks = std::move(callbacks)] {
        for (const Action& callback : callbacks) callback();
    }));
}

// Empty callbacks are dropped here, so Finish can call its list unchecked.
void ConfigService::SubscribeUpdated(const Action& callback) {
    if (!callback) return;
    {
        const std::lock_guard lock(_mutex);
        if (!_isDone) return OnUpdated.push_back(callback);
    }
    NextFrameCall::Add(callback);
}

// Removes every equal entry still waiting. A callback already passed to the next frame runs all
// the same.
void ConfigService::UnsubscribeUpdated(const Action& callback) {
    const std::lock_guard lock(_mutex);
    std::erase(OnUpdated, callback);
}

Routine ConfigService::GetEnumerator() {
    while (!_isDone) co_await NextFrame();
}

std::string ConfigService::GetString(const std::string& key) { return _remote.GetString(key); }

bool ConfigService::GetBool(const std::string& key) { return _remote.GetBool(key); }

// 3000000000 exceeds 2147483647, so it throws here instead of being cut to a wrong number.
int ConfigService::GetInt(const std::string& key) {
    const std::int64_t value = _remote.GetLong(key);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::overflow_error("The remote value '" + key + "' does not fit in 32 bits");
    return int(value);
}

// Text that is no JSON gives null, but valid JSON of another shape, such as [1, 2], throws, which
// lets the front return its default.
std::optional<RemoteConfig::Dictionary> ConfigService::GetDictionary(const std::string& key) {
    const std::string text = _remote.GetString(key);
    if (text.empty()) return std::nullopt;
    Data read;
    try {
        read = ParseJson(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
    if (!read.IsMap()) throw std::invalid_argument("The remote value '" + key + "' is no JSON object");
    return read;
}

} // namespace MOX::Services
