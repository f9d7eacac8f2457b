#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/stage.h"
#include "framework/core/enums.h"
#include "framework/core/safe_event.h"

namespace MOX {

enum class AnalyticsEvents {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12,
};

using AnalyticsValue = std::variant<std::monostate, std::string, int, float, std::int64_t, double, bool>;
/// Names and values, in the order they were added.
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The one door for analytics events. It vets them and, on a mobile device, hands them to its subscribers.
/// From its first use on, every change of the active scene is a "LogScreen" event.
class AnalyticsManager {
public:
    static constexpr char field_separator = ';', value_separator = ':';
    static constexpr int event_name_limit = 40;
    static constexpr std::string_view default_field_name = "message";
    static constexpr std::string_view debug_mode_editor_prefs = "analyticsdebugmodeeditro";

    /// The fields may be null.
    using EventHandler = Handler<const std::string& /*event_name*/, const AnalyticsFields*>;
    /// May rewrite the screen's name; an empty one is not sent.
    using ScreenViewHandler = Handler<std::string& /*message*/, const SceneInfo&>;

    /// A text, or a member of any enum.
    struct EventName {
        EventName(const std::convertible_to<std::string_view> auto& name) : text(name) {}
        EventName(Enum auto member) : text(Utils::EnumText(member)) {}

        std::string text;
    };

    /// Above 0 it is appended to screen names.
    static inline int game_mode = 0;

    // Subscribing is safe from any thread. A handler that is added twice runs twice; one that throws ends the delivery.
    static EventAccessor<const std::string&, const AnalyticsFields*> OnLogEvent();
    static EventAccessor<std::string&, const SceneInfo&> OnScreenViewLog();

    static void Log(const EventName& event_name, const AnalyticsFields* fields = nullptr);
    static void Log(const EventName& event_name, const AnalyticsFields& fields) { Log(event_name, &fields); }
    /// As the field "message"; an empty value sends no fields.
    static void Log(const EventName& event_name, std::string_view value);
    static void Log(const EventName& event_name, std::string_view field_name, AnalyticsValue value);
    [[deprecated("Recomended use Log() instead.")]] static void LogEvent(const EventName& _event,
                                                                         std::string_view _message);

    /// Reads "a:1;b:2.5;c:x". Throws `std::invalid_argument` for a name that stands twice, and `std::out_of_range`
    /// for a stretch of colons alone.
    static AnalyticsFields ConvertStringToFieldss(std::string_view message);
    static std::string ConvertFieldsToString(const AnalyticsFields* fields);
    /// Empty for no value.
    static std::string ValueText(const AnalyticsValue& value);
};

} // namespace MOX
