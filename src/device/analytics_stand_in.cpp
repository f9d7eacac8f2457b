/*
 * Turns analytics events into JSON lines and appends them to a file in the data folder. Both
 * services build an engine::Data map with the event's name and any details, then hand it to their
 * own journal, which handles the size bound and write errors. The tracking switches are only
 * stored and read back here; they do not hold back any event.
 */
#include "device/analytics_stand_in.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/data.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"

namespace device {
namespace {

struct TrackingSwitches {
    bool limitUserTracking = false;
    bool deviceStats = true;
};

// The visitor builds the Data from the type actually held, so a number is not first turned into
// text.
template <class... Kinds>
engine::Data ToData(const std::variant<Kinds...>& value) {
    return std::visit([](const auto& held) { return engine::Data(held); }, value);
}

} // namespace

AnalyticsJournal::AnalyticsJournal(std::string fileName, std::size_t bound)
    : _fileName(std::move(fileName)), _bound(bound) {}

std::string AnalyticsJournal::Path() const { return engine::Folders::Current().data + "/" + _fileName; }

// The size is checked before the file is opened, so the line that would pass the bound starts the
// new file. With the default bound of 262144, a file of 262000 bytes and a line of 200 make
// 262200, and the file is moved first.
void AnalyticsJournal::Append(const engine::Data& line) const {
    const std::string text = engine::WriteJson(line) + "\n";
    const std::string path = Path();
    try {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(path, missing);
        // On an error file_size returns a huge value, so the error is tested first. An empty file
        // is never moved: a line longer than the bound is still written, and the older lines aside
        // are kept.
        if (!missing && size > 0 && size + text.size() > _bound) engine::MoveFile(path, AsidePath());
        // Opening a stream creates the file but not its folder.
        engine::MakeFolder(engine::Folders::Current().data);
        std::ofstream file(path, std::ios::app | std::ios::binary);
        file << text;
        // Flushing here brings out write errors that the stream's destructor would swallow.
        if (!file.flush()) throw std::runtime_error("Cannot write " + path);
    } catch (const std::exception& e) {
        // The flag belongs to the journal, so each service warns once for itself.
        if (!std::exchange(_warned, true))
            engine::Log::Warning(std::string("Analytics could not be written: ") + e.what());
    }
}

void EngineAnalytics::CustomEvent(const std::string& name) { Journal().Append(engine::Data::Map({{"event", name}})); }

// Empty fields are still written as an empty map, unlike the parameters of AnalyticsSdk::LogEvent,
// which are then left out.
void EngineAnalytics::CustomEvent(const std::string& name, const Fields& fields) {
    engine::Data written = engine::Data::Map();
    for (const auto& [key, value] : fields) written.Set(key, ToData(value));
    Journal().Append(engine::Data::Map({{"event", name}, {"fields", std::move(written)}}));
}

void EngineAnalytics::SetLimitUserTracking(bool on) { engine::Lasting<TrackingSwitches>().limitUserTracking = on; }
void EngineAnalytics::SetDeviceStatsEnabled(bool on) { engine::Lasting<TrackingSwitches>().deviceStats = on; }
bool EngineAnalytics::LimitUserTracking() { return engine::Lasting<TrackingSwitches>().limitUserTracking; }
bool EngineAnalytics::DeviceStatsEnabled() { return engine::Lasting<TrackingSwitches>().deviceStats; }

AnalyticsJournal& EngineAnalytics::Journal() {
    static AnalyticsJournal journal{std::string(kFile)};
    return journal;
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    engine::Data line = engine::Data::Map({{"event", name}});
    if (!parameters.empty()) {
        // A list of name and value pairs keeps the order given and any repeated names.
        engine::Data written = engine::Data::List();
        for (const Parameter& parameter : parameters)
            written.Add(engine::Data::Map({{"name", parameter.name}, {"value", ToData(parameter.value)}}));
        line.Set("parameters", std::move(written));
    }
    Journal().Append(line);
}

AnalyticsJournal& AnalyticsSdk::Journal() {
    static AnalyticsJournal journal{std::string(kFile)};
    return journal;
}

} // namespace device
