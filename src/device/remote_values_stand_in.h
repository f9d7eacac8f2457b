#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/event.h"

namespace device {

/// The vendor's remote-config service. What the vendor would send lies in "remote_config.json" of the data folder,
/// one JSON object; a fetch keeps a copy in "remote_config.fetched.json" for the next run to activate.
class RemoteConfigSdk {
public:
    /// Called on a worker thread, with whether the step brought values.
    using Completion = std::function<void(bool succeeded)>;

    static constexpr std::string_view kFile = "remote_config.json", kFetchedFile = "remote_config.fetched.json";

    static RemoteConfigSdk& DefaultInstance();

    RemoteConfigSdk() = default;
    RemoteConfigSdk(const RemoteConfigSdk&) = delete;
    ~RemoteConfigSdk() { Join(); }

    /// Makes the values that an earlier run fetched the active ones.
    void ActivateAsync(Completion done);
    void FetchAndActivateAsync(Completion done);

    // A key without a value gives "", false or 0, as the service does.
    std::string GetString(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    /// A value that is no whole number gives 0.
    std::int64_t GetLong(const std::string& key) const;

    /// Waits for the steps under way, and for those they start.
    void Join();

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void Start(std::function<bool()> step, Completion done);
    bool Activate(const std::string& path);

    mutable std::mutex _mutex;
    Values _active;
    std::vector<std::thread> _workers;
};

/// The engine's remote settings: whole numbers by key, read from "remote_settings.json" of the data folder.
class RemoteSettings {
public:
    static constexpr std::string_view kFile = "remote_settings.json";

    /// Reads the file on first use. Main thread only.
    static int GetInt(const std::string& key, int defaultValue);
    /// Reads the file again and tells of it.
    static void Refresh();
    static engine::Event<>& Updated();

private:
    static void Read();
};

} // namespace device
