#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "device/android_bridge.h"
#include "engine/scene/fields.h"
#include "framework/core/mox.h"

namespace MOX {

class INativeNotification;

/// Reminders that the system shows while the game is closed. A notification is described with the builder and
/// handed, as one JSON text, to the platform's back end.
class NativeNotifications {
public:
    static constexpr std::string_view defaultBackgroundName = "mox_style_1";
    static constexpr std::string_view defaultSmallIconName = "ic_notify_small_gamepad";
    static constexpr std::string_view defaultStyleName = "mox_notification_default";
    /// Ids that are drawn, for notifications that were given none: from the first up to but not including the last.
    static constexpr int kFirstRandomId = 50, kEndOfRandomIds = 1500;
    static constexpr int kTestPushId = 10020;

    /// One notification. Every setter answers with the builder.
    class Builder {
    public:
        Builder() = default;
        Builder(int id, std::string title, std::string message, bool custom = false);
        [[deprecated("Give the notification an id: Builder(id, title, message, custom)")]] Builder(std::string title,
                                                                                                   std::string message);

        /// From now.
        Builder& DelayMillis(std::int64_t delay);
        Builder& DelaySeconds(std::int64_t delay) { return DelayMillis(delay * 1000); }
        Builder& TargetTime(std::chrono::system_clock::time_point time);
        /// On the clock of the device's own time zone.
        Builder& TargetTime(std::chrono::local_time<std::chrono::milliseconds> time);
        /// One minute past `hours`:`minutes` on the coming `day` of the week (0 Sunday to 6 Saturday), today
        /// included: that may lie in the past.
        Builder& TargetTime(int day, int hours, int minutes);
        Builder& RepeatMillis(std::int64_t repeatRate);
        Builder& RepeatSeconds(std::int64_t repeatRate) { return RepeatMillis(repeatRate * 1000); }
        Builder& RepeatDays(std::int64_t days);
        Builder& OpenIntent(std::string intentInfo);
        Builder& Sound(bool enabled);
        Builder& VisibleIcon(bool isVisible);
        Builder& OpenUrl(std::string url);
        Builder& StyleType(std::string name);
        [[deprecated("Name the style: StyleType(name)")]] Builder& StyleType(int /*style*/) { return *this; }
        Builder& Background(std::string resName);
        Builder& SmallIcon(std::string smallIconName);

        /// Schedules it. Without a target time it is refused.
        void Build();

        /// The text that the back end is given: all fields, in order.
        std::string ToJson() const;
        void Describe(engine::Fields& fields);

        int id = -1;
        std::string title, message;
        /// Milliseconds since 1970-01-01 00:00 UTC; 0 for none.
        std::int64_t targetTime = 0;
        /// Milliseconds; 0 for once.
        std::int64_t repeatRate = 0;
        std::string intentInfo;
        int sound = 1, visibleIcon = 1;
        std::string url;
        std::string backgroundName{defaultBackgroundName};
        std::string smallIconName{defaultSmallIconName};
        std::string styleName{defaultStyleName};
        bool isCustomNotification = false;
    };

    /// The platform's back end, made on first use.
    static INativeNotification& instance();

    static void CancelById(int id);
    static void CancelAllNotifications();
    /// Empty when the back end cannot tell.
    static std::string GetLaunchIntent();
    static std::string GetAllNotifications();
    static void CancelObsoleteNotifications();
    [[deprecated("Use the Builder")]] static void Notify(std::string title, std::string message, std::int64_t delay,
                                                         std::int64_t repeatRate, std::string intentInfo, bool sound,
                                                         std::string url, std::string backgroundName);

    /// The test button and the list of scheduled notifications in the testers' menu.
    static void MarkHiddenMenuExtensions();

    static int RandomId();
};

/// What a platform does with notifications.
class INativeNotification {
public:
    virtual ~INativeNotification() = default;

    virtual void CancelById(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void RestorePausedNotifications() = 0;
    /// Empty when unknown.
    virtual std::string GetLaunchIntent() = 0;
    virtual std::string GetAllNotifications() = 0;
    virtual void CancelObsoleteNotifications() = 0;
    virtual void InitNotification(const NativeNotifications::Builder& builder) = 0;
};

/// Hands notifications to the maker's plug-in. After its first failure it stays silent for the rest of the run.
class AndroidNotification : public INativeNotification {
public:
    static constexpr std::string_view kPlugInClass = "com.dividurero.notification.Notification";
    /// Set to 1 once the first notification of this installation was handed over.
    static constexpr std::string_view kObsoleteNotificationsKey = "ObsoleteNotifications";

    void CancelById(int id) override;
    void CancelAllNotifications() override;
    void RestorePausedNotifications() override;
    std::string GetLaunchIntent() override;
    std::string GetAllNotifications() override;
    void CancelObsoleteNotifications() override;
    void InitNotification(const NativeNotifications::Builder& builder) override;

    bool valid_class = true;

private:
    /// The activity comes first. Null when silent or failing.
    device::AndroidValue Call(std::string_view method, device::AndroidArguments arguments = {});
};

/// Where there are no notifications: nothing happens.
class NotSupportedNotification : public INativeNotification {
public:
    void CancelById(int /*id*/) override {}
    void CancelAllNotifications() override {}
    void RestorePausedNotifications() override {}
    std::string GetLaunchIntent() override { return {}; }
    std::string GetAllNotifications() override { return {}; }
    void CancelObsoleteNotifications() override {}
    void InitNotification(const NativeNotifications::Builder& /*builder*/) override {}
};

} // namespace MOX
