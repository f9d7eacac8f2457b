/*
 * Serves remote configuration and remote settings from JSON files in the data folder.
 * RemoteConfigSdk runs each activation on a thread of its own, which reads a file, swaps in the
 * values under the mutex and then calls the completion; the getters take the same mutex and may
 * run meanwhile. RemoteSettings has no threads: it keeps its numbers in a lasting state, filled on
 * first use and again by Refresh.
 */
#include "device/remote_values_stand_in.h"

#include <optional>

#include "engine/core/data.h"
#include "engine/core/files.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"

namespace device {
namespace {

std::string InData(std::string_view file) { return engine::Folders::Current().data + "/" + std::string(file); }

/// Null for a file that is missing or is not one JSON object; scalars are kept as they are spelled.
std::optional<engine::Data> ReadObject(const std::string& path) {
    if (!engine::FileExists(path)) return std::nullopt;
    try {
        // A file that cannot be read or parsed ends like a missing one, as the exception is
        // swallowed below.
        engine::Data read = engine::ParseJson(engine::ReadFile(path));
        if (read.IsMap()) return read;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A null becomes an empty text, which the getters cannot tell from a missing key; a list or an
// object is kept as its JSON text.
std::string ValueText(const engine::Data& value) {
    return value.IsScalar() ? value.AsText() : value.IsNull() ? std::string() : engine::WriteJson(value);
}

struct SettingsValues {
    bool read = false;
    std::map<std::string, int, std::less<>> ints;
    engine::Event<> updated;
};

} // namespace

RemoteConfigSdk& RemoteConfigSdk::DefaultInstance() {
    static RemoteConfigSdk instance;
    return instance;
}

void RemoteConfigSdk::ActivateAsync(Completion done) {
    Start([this] { return Activate(InData(kFetchedFile)); }, std::move(done));
}

void RemoteConfigSdk::FetchAndActivateAsync(Completion done) {
    Start(
        [this] {
            // Activates straight from the source file. When that fails it stops here, so the copy
            // of an earlier fetch stays for ActivateAsync.
            if (!Activate(InData(kFile))) return false;
            try {
                engine::ReplaceFile(InData(kFetchedFile), engine::ReadFile(InData(kFile)));
            } catch (const std::exception&) {
                // The values are active all the same; only the next run goes without them.
            }
            return true;
        },
        std::move(done));
}

// The lock covers only the adding to the list; the step and its completion run without it, so a
// completion may start another step. A finished thread stays in the list until Join collects it.
void RemoteConfigSdk::Start(std::function<bool()> step, Completion done) {
    const std::lock_guard lock(_mutex);
    _workers.emplace_back([step = std::move(step), done = std::move(done)] {
        const bool succeeded = step();
        if (done) done(succeeded);
    });
}

bool RemoteConfigSdk::Activate(const std::string& path) {
    const std::optional<engine::Data> read = ReadObject(path);
    if (!read) return false;
    Values values;
    // Built before the lock is taken, so readers wait only for the move. The new set replaces the
    // old one whole: keys missing from the file are gone, while a failed read leaves the old
    // values active.
    for (const engine::Data::Entry& entry : read->Entries()) values[entry.key] = ValueText(entry.value);
    const std::lock_guard lock(_mutex);
    _active = std::move(values);
    return true;
}

std::string RemoteConfigSdk::GetString(const std::string& key) const {
    const std::lock_guard lock(_mutex);
    const auto found = _active.find(key);
    return found == _active.end() ? std::string() : found->second;
}

bool RemoteConfigSdk::GetBool(const std::string& key) const {
    // GetString takes the mutex itself, and it is not recursive, so this must not be called with
    // the lock held. "TRUE" and "1" are true, "yes" is false.
    const std::string text = engine::ToLower(GetString(key));
    return text == "true" || text == "1";
}

std::int64_t RemoteConfigSdk::GetLong(const std::string& key) const {
    return engine::ParseNumber<std::int64_t>(GetString(key)).value_or(0);
}

void RemoteConfigSdk::Join() {
    // A step may start the next one from its completion, so the list is looked at until it stays empty.
    for (;;) {
        std::vector<std::thread> workers;
        {
            const std::lock_guard lock(_mutex);
            if (_workers.empty()) return;
            // Taken out so that the joining happens without the lock. The workers need the mutex
            // to activate values and to start further steps, and would otherwise wait for this
            // thread while it waits for them. A completion must not call Join, as it could wait
            // for its own thread.
            workers.swap(_workers);
        }
        for (std::thread& worker : workers) worker.join();
    }
}

int RemoteSettings::GetInt(const std::string& key, int defaultValue) {
    SettingsValues& values = engine::Lasting<SettingsValues>();
    if (!values.read) Read();
    const auto found = values.ints.find(key);
    return found == values.ints.end() ? defaultValue : found->second;
}

void RemoteSettings::Read() {
    SettingsValues& values = engine::Lasting<SettingsValues>();
    // Set even when the file turns out to be missing, so that GetInt does not look for it at each
    // call; only Refresh tries again.
    values.read = true;
    // Without a readable file nothing is left, and GetInt gives the caller's default. A value that
    // is no int is passed over with the same result.
    values.ints.clear();
    if (const std::optional<engine::Data> read = ReadObject(InData(kFile)))
        for (const engine::Data::Entry& entry : read->Entries())
            if (const auto number =
                    entry.value.IsScalar() ? engine::ParseNumber<int>(entry.value.AsText()) : std::nullopt)
                values.ints[entry.key] = *number;
}

void RemoteSettings::Refresh() {
    // Read before the event, so that listeners already get the new numbers.
    Read();
    engine::Lasting<SettingsValues>().updated();
}

engine::Event<>& RemoteSettings::Updated() { return engine::Lasting<SettingsValues>().updated; }

} // namespace device
