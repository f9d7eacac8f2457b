#include "framework/services/native_notifications.h"

#include <ctime>

#include "device/device.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/json.h"
#include "engine/storage/settings_store.h"
#include "framework/core/exceptions.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/core/next_frame_call.h"
#include "framework/ui/canvas_constructor.h"

namespace MOX {

namespace {

using namespace std::chrono;

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr milliseconds kTestPushDelay{10'000};

std::int64_t SinceEpoch(system_clock::time_point time) {
    return duration_cast<milliseconds>(time.time_since_epoch()).count();
}

/// The device's wall clock turned into a moment, as the system's time zone has it.
system_clock::time_point FromLocal(local_time<milliseconds> time) {
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    std::tm fields{};
    fields.tm_year = int(date.year()) - 1900;
    fields.tm_mon = int(unsigned(date.month())) - 1;
    fields.tm_mday = int(unsigned(date.day()));
    fields.tm_hour = int(clock.hours().count());
    fields.tm_min = int(clock.minutes().count());
    fields.tm_sec = int(clock.seconds().count());
    fields.tm_isdst = -1; // the zone knows whether summer time applies
    return system_clock::from_time_t(std::mktime(&fields)) + clock.subseconds();
}

/// Today on the device's wall clock.
local_days LocalToday() {
    const std::time_t now = system_clock::to_time_t(Clock::Calendar());
    std::tm fields{};
    localtime_r(&now, &fields);
    return local_days(year(fields.tm_year + 1900) / month(unsigned(fields.tm_mon + 1)) / day(unsigned(fields.tm_mday)));
}

std::unique_ptr<INativeNotification> MakeBackEnd() {
    if (device::Device::GetPlatform() == device::Platform::Android) return std::make_unique<AndroidNotification>();
    return std::make_unique<NotSupportedNotification>();
}

void LogSummary(const NativeNotifications::Builder& built) {
    Log::Info(fmt::format("Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: "
                          "{}\nSmall Icon: {}\nIcon: {}\nTarget URL: {}",
                          built.id, built.title, built.message, built.targetTime, built.repeatRate, built.styleName,
                          built.backgroundName, built.smallIconName, built.visibleIcon, built.url));
}

void AddTestButtonToHiddenMenu(const Ref<UiRect>& row) {
    CanvasConstructor::AddButton(row, "Test Push", [] {
        NativeNotifications::Builder(NativeNotifications::kTestPushId, "Test Title", "Test message", true)
            .DelayMillis(kTestPushDelay.count())
            .Build();
        // The notification shows only while the game is closed.
        Runtime::RequestQuit();
    });
}

void AddActiveNotificationInfoToHiddenMenu(std::string& builder) {
    builder += NativeNotifications::GetAllNotifications();
    builder += '\n';
}

} // namespace

NativeNotifications::Builder::Builder(int id, std::string title, std::string message, bool custom)
    : id(id), title(std::move(title)), message(std::move(message)), isCustomNotification(custom) {}

NativeNotifications::Builder::Builder(std::string title, std::string message)
    : Builder(RandomId(), std::move(title), std::move(message)) {}

NativeNotifications::Builder& NativeNotifications::Builder::DelayMillis(std::int64_t delay) {
    targetTime = SinceEpoch(Clock::Calendar()) + delay;
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(system_clock::time_point time) {
    targetTime = SinceEpoch(time);
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(local_time<milliseconds> time) {
    return TargetTime(FromLocal(time));
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(int day, int hours, int minutes) {
    const local_days today = LocalToday();
    const int ahead = ((day - int(weekday(today).c_encoding())) % 7 + 7) % 7;
    return TargetTime(local_time<milliseconds>(today + days(ahead) + std::chrono::minutes(1) +
                                               std::chrono::hours(hours) + std::chrono::minutes(minutes)));
}

NativeNotifications::Builder& NativeNotifications::Builder::RepeatMillis(std::int64_t rate) {
    repeatRate = rate;
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::RepeatDays(std::int64_t days) {
    return RepeatMillis(days * kMillisecondsPerDay);
}

NativeNotifications::Builder& NativeNotifications::Builder::OpenIntent(std::string info) {
    intentInfo = std::move(info);
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::Sound(bool enabled) {
    sound = enabled ? 1 : 0;
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::VisibleIcon(bool isVisible) {
    visibleIcon = isVisible ? 1 : 0;
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::OpenUrl(std::string address) {
    url = std::move(address);
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::StyleType(std::string name) {
    styleName = std::move(name);
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::Background(std::string resName) {
    backgroundName = std::move(resName);
    return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::SmallIcon(std::string name) {
    smallIconName = std::move(name);
    return *this;
}

void NativeNotifications::Builder::Build() {
    if (targetTime == 0) {
        Log::Error("NativeNotifications: Unable to build a notification without target time.");
        return;
    }
    if (id == -1) id = RandomId();
    instance().InitNotification(*this);
    if (device::Device::IsDebugBuild()) LogSummary(*this);
}

std::string NativeNotifications::Builder::ToJson() const {
    Data json = Data::Map();
    json.Append("id", id);
    json.Append("title", title);
    json.Append("message", message);
    json.Append("targetTime", targetTime);
    json.Append("repeatRate", repeatRate);
    json.Append("intentInfo", intentInfo);
    json.Append("sound", sound);
    json.Append("visibleIcon", visibleIcon);
    json.Append("url", url);
    json.Append("backgroundName", backgroundName);
    json.Append("smallIconName", smallIconName);
    json.Append("styleName", styleName);
    json.Append("isCustomNotification", isCustomNotification);
    return WriteJson(json);
}

void NativeNotifications::Builder::Describe(Fields& fields) {
    fields("id", id)("title", title)("message", message)("targetTime", targetTime)("repeatRate", repeatRate);
    fields("intentInfo", intentInfo)("sound", sound)("visibleIcon", visibleIcon)("url", url);
    fields("backgroundName", backgroundName)("smallIconName", smallIconName)("styleName", styleName);
    fields("isCustomNotification", isCustomNotification);
}

INativeNotification& NativeNotifications::instance() {
    static const std::unique_ptr<INativeNotification> backEnd = MakeBackEnd();
    return *backEnd;
}

void NativeNotifications::CancelById(int id) { instance().CancelById(id); }
void NativeNotifications::CancelAllNotifications() { instance().CancelAllNotifications(); }
std::string NativeNotifications::GetLaunchIntent() { return instance().GetLaunchIntent(); }
std::string NativeNotifications::GetAllNotifications() { return instance().GetAllNotifications(); }
void NativeNotifications::CancelObsoleteNotifications() { instance().CancelObsoleteNotifications(); }

void NativeNotifications::Notify(std::string title, std::string message, std::int64_t delay, std::int64_t repeatRate,
                                 std::string intentInfo, bool sound, std::string url, std::string backgroundName) {
    Builder(RandomId(), std::move(title), std::move(message))
        .DelayMillis(delay)
        .RepeatMillis(repeatRate)
        .OpenIntent(std::move(intentInfo))
        .Sound(sound)
        .OpenUrl(std::move(url))
        .Background(std::move(backgroundName))
        .Build();
}

void NativeNotifications::MarkHiddenMenuExtensions() {
    using namespace Utility;
    HiddenMenuExtensions::Mark(
        {HiddenMenuExtension::Utility, 0}, "MOX.NativeNotifications", "AddTestButtonToHiddenMenu",
        HiddenMenuFunction(std::in_place_index<std::size_t(HiddenMenuExtension::Utility)>, &AddTestButtonToHiddenMenu));
    HiddenMenuExtensions::Mark({HiddenMenuExtension::BuildInfo, 0}, "MOX.NativeNotifications",
                               "AddActiveNotificationInfoToHiddenMenu",
                               HiddenMenuFunction(std::in_place_index<std::size_t(HiddenMenuExtension::BuildInfo)>,
                                                  &AddActiveNotificationInfoToHiddenMenu));
}

int NativeNotifications::RandomId() { return Random::Range(kFirstRandomId, kEndOfRandomIds); }

void AndroidNotification::CancelById(int id) { Call("cancelNotificationById", {std::int32_t(id)}); }
void AndroidNotification::CancelAllNotifications() { Call("cancelAllNotification"); }
void AndroidNotification::RestorePausedNotifications() { Call("restoreNotifications"); }
void AndroidNotification::CancelObsoleteNotifications() { Call("cancelObsoleteNotifications"); }

std::string AndroidNotification::GetLaunchIntent() {
    return device::AndroidCast<std::string>(Call("getLastIntentContent"));
}

std::string AndroidNotification::GetAllNotifications() {
    return device::AndroidCast<std::string>(Call("getAllSavedNotificationsString"));
}

void AndroidNotification::InitNotification(const NativeNotifications::Builder& builder) {
    // Once per installation: what an earlier version left scheduled goes first.
    if (SettingsStore::GetInt(kObsoleteNotificationsKey) != 1) {
        SettingsStore::SetInt(kObsoleteNotificationsKey, 1);
        NextFrameCall::SavePrefs();
        CancelObsoleteNotifications();
    }
    Call("initNotification", {builder.ToJson()});
}

device::AndroidValue AndroidNotification::Call(std::string_view method, device::AndroidArguments arguments) {
    if (!valid_class) return {};
    // Reached for each call, and let go of after it.
    const device::AndroidObject plugIn = device::AndroidBridge::FindClass(kPlugInClass);
    if (!plugIn) {
        Log::Error(fmt::format("NativeNotifications: {} class not found", kPlugInClass));
        valid_class = false;
        return {};
    }
    arguments.insert(arguments.begin(), device::AndroidBridge::CurrentActivity());
    try {
        return plugIn.Call(method, arguments);
    } catch (...) {
        Log::Error(fmt::format("NativeNotifications: Exeption in method {} with {} args\n", method, arguments.size()));
        Utils::LogCurrentException("NativeNotifications");
        valid_class = false;
        return {};
    }
}

} // namespace MOX
