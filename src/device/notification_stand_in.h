#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace device {

/// Plays the maker's notification plug-in. A desktop has no tray to show them in, so the notifications that it is
/// given are kept in a file of the data folder, where they are listed and cancelled as on a phone.
class NotificationStandIn {
public:
    static constexpr std::string_view kClass = "com.dividurero.notification.Notification";
    /// In the data folder: a JSON list of the notifications, each as it was handed over.
    static constexpr std::string_view kFile = "notifications.json";

    static void Install();
    /// What the plug-in's methods do: keep to their work, or throw.
    enum class Behaviour { Works, Throws };
    static void Play(Behaviour behaviour);
    /// The plug-in's methods in the order they were called.
    static const std::vector<std::string>& Calls();
    static std::string File();
};

} // namespace device
