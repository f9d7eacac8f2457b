#include "device/device.h"

#include <cstdlib>
#include <random>

#include "device/locale_stand_in.h"
#include "device/notification_stand_in.h"
#include "device/store_plug_ins.h"
#include "device/vibration_stand_in.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/storage/folders.h"
#include "engine/storage/settings_store.h"
#include "engine/window/browser.h"

namespace device {

using namespace engine;

namespace {

struct State {
    Options options;
    Occasion occasion = Occasion::Rehearsal;
    std::vector<std::string> openedUrls;
};

// Without XDG_DATA_HOME, a HOME of /home/user gives /home/user/.local/share/hair-salon; an unset
// or empty HOME gives a path relative to the working directory.
std::string UsersDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data && *data) return fmt::format("{}/hair-salon", data);
    return fmt::format("{}/.local/share/hair-salon", home && *home ? home : ".");
}

} // namespace

void Device::SetUp(const Options& options, Occasion occasion, const std::string& streamingFolder) {
    Lasting<State>() = {options, occasion};
    const bool live = occasion == Occasion::Live;
    const std::string data = options.dataFolder.empty() ? UsersDataFolder() : options.dataFolder;

    Screen::Resize(options.width, options.height);
    Folders::Use({.data = data, .cache = data + "/cache", .streaming = streamingFolder});
    SettingsStore::Open(data + "/settings.json");
    Network::Current().reachability = options.network;
    Network::Current().loopbackOnly = !live;
    // A given seed wins; without one a rehearsal gets 0, so its chances repeat from run to run.
    Random::Seed(options.seed.value_or(live ? std::random_device()() : 0));
    LocaleStandIn::Install();
    VibrationStandIn::Install();
    StorePlugIns::Install();
    NotificationStandIn::Install();
    using namespace std::chrono_literals;
    // A fixed noon in UTC, so that what depends on the calendar comes out alike in each rehearsal.
    if (!live) Clock::PinCalendar(std::chrono::sys_days(2026y / 1 / 1) + 12h);
}

std::string Device::PicturesFolder() {
    const char* home = std::getenv("HOME");
    // A data folder that was given keeps the pictures inside it, even in a live run.
    const bool usersOwn =
        Lasting<State>().occasion == Occasion::Live && Described().dataFolder.empty() && home && *home;
    return (usersOwn ? home : Folders::Current().data) + "/Pictures/";
}

void Device::OpenUrl(const std::string& url) {
    Log::Info("Opening " + url);
    Lasting<State>().openedUrls.push_back(url);
    if (Lasting<State>().occasion == Occasion::Live) OpenInBrowser(url);
}

const std::vector<std::string>& Device::OpenedUrls() { return Lasting<State>().openedUrls; }

Options& Device::Described() { return Lasting<State>().options; }

} // namespace device
