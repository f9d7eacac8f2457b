#include "framework/services/notification_builder.h"

#include <chrono>
#include <ctime>

#include "device/device.h"
#include "engine/core/clock.h"
#include "engine/storage/settings_store.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"

namespace MOX {

namespace {

using Texts = std::vector<NotificationBuilder::LocalizedNotify>;

/// The device's language, else English, else the first; none when there are no texts.
const NotificationBuilder::LocalizedNotify* ChooseText(const Texts& texts) {
    const auto in = [&](device::SystemLanguage lang) {
        const auto found = std::ranges::find(texts, lang, &NotificationBuilder::LocalizedNotify::lang);
        return found == texts.end() ? nullptr : &*found;
    };
    if (const auto* own = in(device::GetSystemLanguage())) return own;
    if (const auto* english = in(device::SystemLanguage::English)) return english;
    return texts.empty() ? nullptr : &texts.front();
}

/// The same for the same reminder on every start, so that a repeating one without an id of its own is scheduled
/// once, and not once more with every start.
int IdOf(const NativeNotifications::Builder& info, const Texts& texts) {
    constexpr std::uint32_t kOffset = 2166136261u, kPrime = 16777619u;
    std::uint32_t hash = kOffset;
    const auto mix = [&](std::string_view text) {
        for (const char byte : text) hash = (hash ^ std::uint8_t(byte)) * kPrime;
        hash = (hash ^ 0xffu) * kPrime; // ends each text, so that "ab"+"c" differs from "a"+"bc"
    };
    for (const auto& text : texts) {
        mix(std::to_string(int(text.lang)));
        mix(text.title);
        mix(text.message);
    }
    mix(std::to_string(info.targetTime));
    mix(std::to_string(info.repeatRate));
    constexpr auto kIds = std::uint32_t(NativeNotifications::kEndOfRandomIds - NativeNotifications::kFirstRandomId);
    return NativeNotifications::kFirstRandomId + int(hash % kIds);
}

/// Tomorrow's midnight on the device's wall clock, and that many minutes.
std::chrono::local_time<std::chrono::milliseconds> TomorrowAt(std::int64_t minutes) {
    using namespace std::chrono;
    const std::time_t now = system_clock::to_time_t(Clock::Calendar());
    std::tm fields{};
    localtime_r(&now, &fields);
    const local_days today{year(fields.tm_year + 1900) / month(unsigned(fields.tm_mon + 1)) /
                           day(unsigned(fields.tm_mday))};
    return local_time<milliseconds>(today + days(1) + std::chrono::minutes(minutes));
}

} // namespace

void NotificationBuilder::LocalizedNotify::Describe(Fields& fields) {
    fields("lang", lang)("title", title)("message", message);
}

void NotificationBuilder::Describe(Fields& fields) {
    fields("awakeBuild", awakeBuild)("info", info)("localizedText", localizedText);
}

void NotificationBuilder::WhenCreated() {
    if (!awakeBuild || device::Device::GetPlatform() != device::Platform::Android) return;
    // Owned by nobody: it is scheduled even when the scene has gone by then.
    DelayedCallHandler::DelayedCallScaled([info = info, texts = localizedText] { Build(info, texts); }, kBuildDelay);
}

void NotificationBuilder::Build(NativeNotifications::Builder info, const Texts& localizedText) {
    // Without a text it is not marked as scheduled, so that a later version with texts still schedules it.
    const LocalizedNotify* text = ChooseText(localizedText);
    if (!text) {
        Log::Error("NotificationBuilder: localized text for not found.");
        return;
    }
    if (info.repeatRate != 0) {
        if (info.id == -1) info.id = IdOf(info, localizedText);
        const std::string key = std::string(kBuiltKeyPrefix) + std::to_string(info.id);
        if (SettingsStore::Has(key)) return;
        SettingsStore::SetText(key, "1");
        NextFrameCall::SavePrefs();
    }
    info.TargetTime(TomorrowAt(info.targetTime));
    info.title = text->title;
    info.message = text->message;
    info.Build();
}

} // namespace MOX
