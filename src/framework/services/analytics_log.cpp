/*
 * Forwards the events of AnalyticsManager to two services, each with its own subscriber that
 * shapes the fields to suit its service. Screen views take a separate path in both, where the
 * message field becomes the name of the screen. Standard exceptions raised while shaping or
 * sending are caught in each Log, so a bad event does not disturb the code that reported it.
 */
#include "framework/services/analytics_log.h"

#include <limits>

#include "device/device.h"
#include "device/remote_values_stand_in.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/utf8.h"
#include "framework/core/awake_static.h"
#include "framework/core/debug.h"

namespace MOX::AnalyticsLog {
namespace {

constexpr std::string_view kMessage = AnalyticsManager::default_field_name;
constexpr std::string_view kScreen = "screen";

bool IsScreen(const std::string& event) { return event == Utils::EnumText(AnalyticsEvents::LogScreen); }

// The first field with the name wins. The result refers into `fields` and is valid only as long as
// they are. The exception is caught by the Log that asked.
const AnalyticsValue& Message(const AnalyticsFields& fields) {
    for (const auto& [name, value] : fields)
        if (name == kMessage) return value;
    throw std::out_of_range("The screen view has no \"message\" field");
}

/// The text of a value that must be there.
std::string TextOf(const AnalyticsValue& value) {
    if (std::holds_alternative<std::monostate>(value)) throw std::invalid_argument("An analytics field has no value");
    return AnalyticsManager::ValueText(value);
}

// Strings, ints and floats keep their type, and the other kinds, such as 64-bit whole numbers, go
// as text. A field without a value makes TextOf throw, which drops the whole event, not just the
// field.
device::EngineAnalytics::Value EngineValue(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* fraction = std::get_if<float>(&value)) return *fraction;
    return TextOf(value);
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // For two spaces, "ab" and one space, the first letter is at 2 and the last at 3, so the
    // length is 3 - 2 + 1 = 2. Blank text has returned already, since the sum needs a letter to be
    // found.
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

/// As many whole characters from the start as fit in `limit` 16-bit units: a letter is never cut in two, which
/// would leave a text that is no longer UTF-8.
std::string FirstCharacters(std::string_view text, std::size_t limit) {
    // UTF-16 writes a character above this value as a pair of units, so it counts twice against
    // the limit.
    constexpr char32_t kLastOfOneUnit = 0xFFFF;
    std::string_view rest = text;
    for (std::size_t units = 0; !rest.empty();) {
        // TakeCharacter moves on a copy, and `rest` follows only when the character fits. With a
        // limit of 3, "a", "b" and an emoji count 1, 2 and 4 units; the emoji goes over, so "ab"
        // is returned.
        std::string_view after = rest;
        units += engine::TakeCharacter(after) > kLastOfOneUnit ? 2 : 1;
        if (units > limit) break;
        rest = after;
    }
    return std::string(text.substr(0, text.size() - rest.size()));
}

} // namespace

void AnalyticsEngineLog::Subscrbe() {
    AwakeStatic::Done(typeid(AnalyticsEngineLog));
    if (device::Device::GetPlatform() == device::Platform::IOS) {
        device::EngineAnalytics::SetLimitUserTracking(true);
        device::EngineAnalytics::SetDeviceStatsEnabled(false);
    }
    AnalyticsManager::OnLogEvent() -= &AnalyticsEngineLog::Log;
    AnalyticsManager::OnLogEvent() += &AnalyticsEngineLog::Log;
}

void AnalyticsEngineLog::Log(const std::string& event, const AnalyticsFields* fields) {
    try {
        // Without fields only the name is sent. A screen view sends its message under "screen" and
        // leaves out its other fields.
        if (!fields || fields->empty()) return device::EngineAnalytics::CustomEvent(event);
        if (IsScreen(event))
            return device::EngineAnalytics::CustomEvent(event, {{std::string(kScreen), TextOf(Message(*fields))}});
        device::EngineAnalytics::Fields sent;
        for (const auto& [name, value] : *fields) sent.emplace_back(name, EngineValue(value));
        device::EngineAnalytics::CustomEvent(event, sent);
    } catch (const std::exception& e) {
        MOXDebugExtensions::Exception(MOXDebug::Analytics, "Engine analytics", e);
    }
}

void AnalyticsSdkLog::Subscribe() {
    engine::Log::Info("MOX.CloudServices: analytics forwarding starts");
    // Removing the handler first keeps a repeated call from delivering each event twice.
    AnalyticsManager::OnLogEvent() -= &AnalyticsSdkLog::Log;
    AnalyticsManager::OnLogEvent() += &AnalyticsSdkLog::Log;
    // The first draw is made at once, with whatever value is at hand, and each update of the
    // remote settings draws again. A device can therefore start or stop sending screen views while
    // it runs.
    RefreshCollectScreenViewEvent();
    device::RemoteSettings::Updated() += &AnalyticsSdkLog::RefreshCollectScreenViewEvent;
}

void AnalyticsSdkLog::RefreshCollectScreenViewEvent() {
    const int share = device::RemoteSettings::GetInt(std::string(kCuttingScreenViewKey), screenViewReduceFactor);
    // A share of 10 keeps about one device in ten. A share of 1, 0 or less skips the draw and
    // collects, so Range is not given an empty or reversed range.
    collectScreenView = share <= 1 || engine::Random::Range(0, share) == 0;
}

void AnalyticsSdkLog::Log(const std::string& event, const AnalyticsFields* fields) {
    try {
        const std::string name = FirstCharacters(event, kNameLimit);
        if (!fields || fields->empty()) return device::AnalyticsSdk::LogEvent(name);
        std::vector<device::AnalyticsSdk::Parameter> parameters;
        if (IsScreen(name)) {
            if (!collectScreenView) return;
            parameters.push_back({std::string(device::AnalyticsSdk::kParameterScreenClass), std::string(kScreenClass)});
            parameters.push_back({std::string(device::AnalyticsSdk::kParameterScreenName),
                                  AnalyticsManager::ValueText(Message(*fields))});
            // The message has already gone out as the screen name, so it is skipped here; the
            // other fields follow the two fixed parameters.
            for (const auto& [key, value] : *fields)
                if (key != kMessage) parameters.push_back(GetParameter(key, value));
            return device::AnalyticsSdk::LogEvent(std::string(device::AnalyticsSdk::kEventScreenView), parameters);
        }
        for (const auto& [key, value] : *fields) parameters.push_back(GetParameter(key, value));
        device::AnalyticsSdk::LogEvent(name, parameters);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

device::AnalyticsSdk::Parameter AnalyticsSdkLog::GetParameter(const std::string& key, const AnalyticsValue& value) {
    using Limits = std::numeric_limits<int>;
    // A missing value is sent as 0 here, while the engine log rejects the event for it.
    if (std::holds_alternative<std::monostate>(value)) return {key, std::int64_t(0)};
    if (const auto* whole = std::get_if<int>(&value)) return {key, std::int64_t(*whole)};
    if (const auto* wide = std::get_if<std::int64_t>(&value)) {
        // 3,000,000,000 is above the 32-bit maximum of 2,147,483,647 and throws. Log catches that,
        // so the whole event is dropped and no shortened number is sent.
        if (*wide < Limits::min() || *wide > Limits::max())
            throw std::out_of_range("Analytics value " + std::to_string(*wide) + " of \"" + key + "\" is too large");
        return {key, *wide};
    }
    if (const auto* fraction = std::get_if<float>(&value)) return {key, double(*fraction)};
    if (const auto* fraction = std::get_if<double>(&value)) return {key, *fraction};
    // The text is trimmed before it is cut, so leading spaces do not use up the limit.
    return {key, FirstCharacters(Trimmed(AnalyticsManager::ValueText(value)), kTextLimit)};
}

} // namespace MOX::AnalyticsLog
