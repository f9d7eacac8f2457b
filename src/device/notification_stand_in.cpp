/*
 * Answers the notification plug-in's calls from a JSON file instead of a phone's tray. Install
 * ties each Android method name to a function here, which first passes through Enter to be noted
 * or made to fail. The functions that change notifications read the whole list, build a new one
 * and write it back, so nothing but the file carries notifications from one call to the next. The
 * lasting Tray holds only the chosen behaviour and the names of the calls.
 */
#include "device/notification_stand_in.h"

#include <chrono>
#include <cstdint>
#include <ctime>

#include <fmt/chrono.h>

#include "device/android_bridge.h"
#include "engine/core/clock.h"
#include "engine/core/data.h"
#include "engine/core/files.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"

namespace device {

using namespace engine;

namespace {

constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

struct Tray {
    NotificationStandIn::Behaviour behaviour = NotificationStandIn::Behaviour::Works;
    std::vector<std::string> calls;
};

Tray& TheTray() { return Lasting<Tray>(); }

/// What a method does first: it is noted, and it throws when the plug-in is to fail.
void Enter(std::string method) {
    // Noted before the throw, so that failed calls appear in Calls as well.
    TheTray().calls.push_back(method);
    if (TheTray().behaviour == NotificationStandIn::Behaviour::Throws)
        throw AndroidError("The notification plug-in failed in " + method);
}

/// A file that cannot be read is a tray without notifications, as after a reinstall.
Data Kept() {
    const std::string file = NotificationStandIn::File();
    if (!FileExists(file)) return Data::List();
    try {
        Data kept = ParseJson(ReadFile(file));
        // JSON that is valid but no list falls through to the empty list below, without a warning.
        // The next Keep then writes over the old content.
        if (kept.IsList()) return kept;
    } catch (const std::exception& e) {
        Log::Warning(fmt::format("The kept notifications cannot be read, and are dropped: {}", e.what()));
    }
    return Data::List();
}

void Keep(const Data& notifications) { ReplaceFile(NotificationStandIn::File(), WriteJson(notifications)); }

// A missing key, or a list or object in its place, reads as 0. A notification without an id
// therefore counts as id 0, and one without a repeatRate as one-time.
std::int64_t Number(const Data& notification, std::string_view key) {
    const Data* value = notification.Find(key);
    return value && value->IsScalar() ? value->AsInt<std::int64_t>() : 0;
}

std::string Text(const Data& notification, std::string_view key) {
    const Data* value = notification.Find(key);
    return value && value->IsScalar() ? value->AsText() : std::string();
}

/// Keeps those that `stays` accepts.
template <class Stays>
void KeepOnly(Stays stays) {
    // The file is written again even when every notification stays.
    const Data before = Kept();
    Data kept = Data::List();
    for (const Data& notification : before.Items())
        if (stays(notification)) kept.Add(notification);
    Keep(kept);
}

// Milliseconds since the epoch, the scale that targetTime is compared on.
std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(Clock::Calendar().time_since_epoch()).count();
}

void Schedule(const AndroidObject& /*activity*/, const std::string& json) {
    Enter("initNotification");
    // Text that does not parse, or is not an object, throws before the file is touched, so the
    // kept notifications stay as they were.
    Data notification = ParseJson(json);
    if (!notification.IsMap()) throw AndroidError("A notification is a JSON object");
    // Read here because the notification is moved into the list further down.
    const std::int64_t id = Number(notification, "id");
    // A notification replaces the one of the same id.
    const Data before = Kept();
    Data kept = Data::List();
    for (const Data& other : before.Items())
        if (Number(other, "id") != id) kept.Add(other);
    // Added at the end, so a replaced notification also moves to the last place in the listing.
    kept.Add(std::move(notification));
    Keep(kept);
}

void CancelById(const AndroidObject& /*activity*/, std::int32_t id) {
    Enter("cancelNotificationById");
    // The id arrives as 32 bits and is compared as 64; an id in the file outside the 32-bit range
    // cannot be cancelled this way.
    KeepOnly([id](const Data& notification) { return Number(notification, "id") != id; });
}

void CancelAll(const AndroidObject& /*activity*/) {
    Enter("cancelAllNotification");
    Keep(Data::List());
}

/// A one-time notification whose time has gone has been shown, or never will be.
void CancelObsolete(const AndroidObject& /*activity*/) {
    Enter("cancelObsoleteNotifications");
    const std::int64_t now = NowMilliseconds();
    KeepOnly([now](const Data& notification) {
        // A repeating notification stays however old its targetTime is. A one-time one must lie
        // strictly ahead: a time equal to now is dropped, and so is a missing one, which reads as
        // 0.
        return Number(notification, "repeatRate") != 0 || Number(notification, "targetTime") > now;
    });
}

// Whole hours are tried first: 86400000 gives "every 24 h", while 5400000 is an hour and a half
// and gives "every 5400 s". Parts of a second are cut off, so 1500 gives "every 1 s".
std::string Repetition(std::int64_t milliseconds) {
    if (milliseconds == 0) return "once";
    if (milliseconds % kMillisecondsPerHour == 0) return fmt::format("every {} h", milliseconds / kMillisecondsPerHour);
    return fmt::format("every {} s", milliseconds / kMillisecondsPerSecond);
}

/// One line a notification: its id, texts, time in UTC and how often it comes.
std::string List(const AndroidObject& /*activity*/) {
    Enter("getAllSavedNotificationsString");
    const Data kept = Kept();
    if (kept.Items().empty()) return "No scheduled notifications";
    std::string listing;
    for (const Data& notification : kept.Items()) {
        // The file holds milliseconds, but gmtime takes seconds.
        const auto seconds = std::time_t(Number(notification, "targetTime") / kMillisecondsPerSecond);
        if (!listing.empty()) listing += '\n';
        listing += fmt::format("#{} {} | {} at {:%Y-%m-%d %H:%M} UTC, {}", Number(notification, "id"),
                               Text(notification, "title"), Text(notification, "message"), fmt::gmtime(seconds),
                               Repetition(Number(notification, "repeatRate")));
    }
    return listing;
}

// A desktop is never opened through a notification.
std::string LastIntent(const AndroidObject& /*activity*/) {
    Enter("getLastIntentContent");
    return {};
}

// A phone loses its alarms when it restarts; the file does not.
void Restore(const AndroidObject& /*activity*/) { Enter("restoreNotifications"); }

} // namespace

void NotificationStandIn::Install() {
    // The kinds in each Define are what the caller must pass, the activity included, although no
    // function here uses it. An id passed as a 64-bit number would not match and throws
    // AndroidError.
    AndroidBridge::InstallClass(std::string(kClass))
        .Define<AndroidObject, std::string>("initNotification", &Schedule)
        .Define<AndroidObject, std::int32_t>("cancelNotificationById", &CancelById)
        .Define<AndroidObject>("cancelAllNotification", &CancelAll)
        .Define<AndroidObject>("cancelObsoleteNotifications", &CancelObsolete)
        .Define<AndroidObject>("getAllSavedNotificationsString", &List)
        .Define<AndroidObject>("getLastIntentContent", &LastIntent)
        .Define<AndroidObject>("restoreNotifications", &Restore);
}

// Takes effect from the next call on; the calls noted so far are kept.
void NotificationStandIn::Play(Behaviour behaviour) { TheTray().behaviour = behaviour; }

const std::vector<std::string>& NotificationStandIn::Calls() { return TheTray().calls; }

// Built anew at each call, so it follows the data folder that is current then.
std::string NotificationStandIn::File() { return Folders::Current().data + "/" + std::string(kFile); }

} // namespace device
