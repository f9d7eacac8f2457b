#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class Data;
}

namespace device {

/// Keeps what an analytics service is sent, one JSON line an event, in a file of the data folder. Once the file
/// would pass its bound it is moved aside (replacing the last one moved aside) and begun again, so at most twice the
/// bound is ever kept.
class AnalyticsJournal {
public:
    static constexpr std::size_t kDefaultBound = 256 * 1024;

    explicit AnalyticsJournal(std::string fileName, std::size_t bound = kDefaultBound);

    /// Main thread only. A file that cannot be written loses the line, and warns of it once: the game plays on.
    void Append(const engine::Data& line) const;
    std::string Path() const;
    /// Where the older lines go.
    std::string AsidePath() const { return Path() + ".old"; }
    std::size_t Bound() const { return _bound; }

private:
    std::string _fileName;
    std::size_t _bound;
    mutable bool _warned = false;
};

/// The engine's own analytics service.
class EngineAnalytics {
public:
    using Value = std::variant<std::string, int, float>;
    using Fields = std::vector<std::pair<std::string, Value>>;

    static constexpr std::string_view kFile = "analytics_engine.jsonl";

    static void CustomEvent(const std::string& name);
    static void CustomEvent(const std::string& name, const Fields& fields);

    /// Only an iPhone has these switches.
    static void SetLimitUserTracking(bool on);
    static void SetDeviceStatsEnabled(bool on);
    static bool LimitUserTracking();
    static bool DeviceStatsEnabled();

    static AnalyticsJournal& Journal();
};

/// The analytics service of the cloud vendor.
class AnalyticsSdk {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };

    static constexpr std::string_view kFile = "analytics_sdk.jsonl";
    static constexpr std::string_view kEventScreenView = "screen_view", kParameterScreenClass = "screen_class",
                                      kParameterScreenName = "screen_name";

    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {});

    static AnalyticsJournal& Journal();
};

} // namespace device
