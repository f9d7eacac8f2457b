#include "framework/core/stored_values.h"

#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/storage/settings_store.h"
#include "framework/core/next_frame_call.h"

namespace MOX::Utils {
namespace {

constexpr std::string_view kUidKey = "UID";

// A stamp is a signed 64-bit number. Its low 62 bits count ticks from the start of the year 1: in UTC where the top bit
// marks it as a local time, otherwise as the clock on the wall showed them.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::uint64_t kLocalMark = 1ULL << 63;
constexpr Ticks kTickSpan{1LL << 62};
constexpr Ticks kUnixEpoch{621'355'968'000'000'000};
constexpr Ticks kLastTick{3'155'378'975'999'999'999};

Ticks UtcNow() { return kUnixEpoch + std::chrono::floor<Ticks>(Clock::Calendar().time_since_epoch()); }

Ticks ToLocal(Ticks utc) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc - kUnixEpoch).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

/// As local time.
std::optional<Ticks> ReadStamp(std::string_view text) {
    const std::optional<std::int64_t> stamp = ParseNumber<std::int64_t>(Trim(text));
    if (!stamp) return std::nullopt;
    Ticks ticks(*stamp & (kTickSpan.count() - 1));
    if (std::uint64_t(*stamp) & kLocalMark) {
        // East of Greenwich the year 1 begins before it does in UTC, and the count wraps round.
        if (ticks > kTickSpan - std::chrono::days(1)) ticks -= kTickSpan;
        ticks = ToLocal(ticks);
    }
    return ticks >= Ticks::zero() && ticks <= kLastTick ? std::optional(ticks) : std::nullopt;
}

std::string NewUuid() {
    constexpr std::string_view kDigits = "0123456789abcdef", kVariantDigits = "89ab";
    std::string uuid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : uuid) {
        const std::string_view choice = place == 'v' ? kVariantDigits : kDigits;
        if (place == 'x' || place == 'v') place = choice[std::size_t(Random::Range(0, int(choice.size())))];
    }
    return uuid;
}

} // namespace

std::string GetUID() {
    if (SettingsStore::GetText(kUidKey).empty()) {
        SettingsStore::SetText(kUidKey, NewUuid());
        NextFrameCall::SavePrefs();
    }
    return SettingsStore::GetText(kUidKey);
}

void SetCurrentTimeToPref(std::string_view prefKey) {
    SettingsStore::SetText(prefKey, std::to_string(std::int64_t(std::uint64_t(UtcNow().count()) | kLocalMark)));
    NextFrameCall::SavePrefs();
}

bool HasTimePassed(std::string_view prefKey, std::chrono::duration<double> delay, bool defVal) {
    const std::optional<Ticks> stamp = ReadStamp(SettingsStore::GetText(prefKey));
    return stamp ? ToLocal(UtcNow()) - *stamp > delay : defVal;
}

bool HasTimePassed(std::string_view prefKey, int days, bool defVal) {
    return HasTimePassed(prefKey, std::chrono::days(days), defVal);
}

} // namespace MOX::Utils
