#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/handler.h"
#include "framework/scenes/loadable.h"

namespace device {
class RemoteConfigSdk;
}

namespace MOX::Services {

/// Values set remotely: typed reads with defaults, a call once fresh values are active, and an optional wait for
/// them while a scene switch runs. Nothing of the game reads them yet.
class RemoteConfig {
public:
    /// A text-keyed object, as read from a JSON value.
    using Dictionary = Data;

    /// Reads values. Its wait lasts until the fetch attempt has finished.
    class IService : public ILoadable {
    public:
        virtual void SubscribeUpdated(const Action& callback) = 0;
        virtual void UnsubscribeUpdated(const Action& callback) = 0;
        // Each throws when it has no value for the key.
        virtual std::string GetString(const std::string& key) = 0;
        virtual int GetInt(const std::string& key) = 0;
        virtual bool GetBool(const std::string& key) = 0;
        /// Null for an empty or unreadable value.
        virtual std::optional<Dictionary> GetDictionary(const std::string& key) = 0;
    };

    /// Stands by where no remote values can come: done from the start, and without any value.
    class InvalidService : public IService {
    public:
        std::string identifier() const override { return "RemoteConfig update"; }
        bool isDone() const override { return true; }
        float progress() const override { return 1; }
        std::string GetProgressBytesString() const override { return {}; }
        Routine GetEnumerator() override;
        void Dispose() override {}

        void SubscribeUpdated(const Action&) override {}
        void UnsubscribeUpdated(const Action&) override {}
        std::string GetString(const std::string& key) override { throw NotFound(key); }
        int GetInt(const std::string& key) override { throw NotFound(key); }
        bool GetBool(const std::string& key) override { throw NotFound(key); }
        std::optional<Dictionary> GetDictionary(const std::string& key) override { throw NotFound(key); }

    private:
        static std::out_of_range NotFound(const std::string& key);
    };

    static constexpr std::string_view kConfigServiceType = "MOX.CloudServices.ConfigService";

    /// Whether a service exists and has finished its fetch.
    static bool IsUpdated();
    /// Runs the callback once fresh values are active: in a later frame, or at once when they are already.
    static void Update(const Action& callback = {});
    /// Makes the next scene switch wait for the fetch.
    static void UpdateWhileSceneLoading();

    static std::string GetString(const std::string& key, const std::string& defaultValue = {},
                                 bool throwOnNotFound = false);
    static int GetInt(const std::string& key, int defaultValue = 0, bool throwOnNotFound = false);
    static bool GetBool(const std::string& key, bool defaultValue = false, bool throwOnNotFound = false);
    static std::optional<Dictionary> GetDictionary(const std::string& key, std::optional<Dictionary> defaultValue = {},
                                                   bool throwOnNotFound = false);

    /// Made on first need, then kept.
    static const std::shared_ptr<IService>& GetService();

private:
    static std::shared_ptr<IService> MakeService();
};

/// The remote values of the cloud vendor's service: it activates what the last run fetched, then fetches anew, and
/// is done when both have finished, whatever their outcome.
class ConfigService : public RemoteConfig::IService, public std::enable_shared_from_this<ConfigService> {
public:
    static std::shared_ptr<RemoteConfig::IService> Create(device::RemoteConfigSdk& remote);

    std::string identifier() const override { return "Remote Config update"; }
    bool isDone() const override { return _isDone; }
    float progress() const override { return _isDone ? 1 : 0; }
    std::string GetProgressBytesString() const override { return {}; }
    Routine GetEnumerator() override;
    void Dispose() override {}

    /// Any thread. The callback runs once, on the main thread, in the frame after the fetch has ended; one that comes
    /// later runs in the next frame.
    void SubscribeUpdated(const Action& callback) override;
    void UnsubscribeUpdated(const Action& callback) override;

    std::string GetString(const std::string& key) override;
    int GetInt(const std::string& key) override;
    bool GetBool(const std::string& key) override;
    std::optional<RemoteConfig::Dictionary> GetDictionary(const std::string& key) override;

private:
    explicit ConfigService(device::RemoteConfigSdk& remote) : _remote(remote) {}
    void Start();
    void Finish();

    std::atomic<bool> _isDone = false;
    std::mutex _mutex;
    /// Callbacks to run once the fetch has ended.
    std::vector<Action> OnUpdated;
    device::RemoteConfigSdk& _remote;
};

} // namespace MOX::Services
