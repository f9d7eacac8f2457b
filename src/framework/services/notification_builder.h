#pragma once

#include <vector>

#include "device/system_language.h"
#include "engine/scene/component.h"
#include "framework/services/native_notifications.h"

namespace MOX {

/// Schedules one reminder, in the device's language, a few seconds after its object wakes on a phone.
class NotificationBuilder : public Component {
public:
    /// Texts for one language.
    struct LocalizedNotify {
        device::SystemLanguage lang = device::SystemLanguage::English;
        std::string title;
        std::string message;

        void Describe(Fields& fields);
    };

    static constexpr float kBuildDelay = 3;
    /// Holds "1" once the repeating notification of that id is scheduled.
    static constexpr std::string_view kBuiltKeyPrefix = "BuildNotify_";

    bool awakeBuild = true;
    /// Its target time counts the minutes after midnight of the next day.
    NativeNotifications::Builder info;
    std::vector<LocalizedNotify> localizedText;

    void WhenCreated() override;
    void Describe(Fields& fields) override;

    /// Schedules it now, wherever its object is.
    static void Build(NativeNotifications::Builder info, const std::vector<LocalizedNotify>& localizedText);
};

} // namespace MOX
