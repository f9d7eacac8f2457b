// The picture that a child takes of her client.

#include <ctime>

#include "device/device.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folders.h"
#include "engine/window/window.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {
namespace {

// Uses local time without padding, so 9:05 gives screenshot-9-5.png. The name holds neither date
// nor seconds and can therefore recur; MoveToPictures deals with that.
std::string ScreenshotName() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Clock::Calendar());
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{0}-{1}-{2}.{3}", "screenshot", local.tm_hour, local.tm_min, "png");
}

/// Never over an earlier picture: a second one in the same minute is numbered, from 2 on.
void MoveToPictures(const std::string& file, const std::string& name) {
    // The name is appended without a separator, so the folder's path must end in one.
    const std::string folder = device::Device::PicturesFolder();
    std::string target = folder + name;
    const std::string stem = target.substr(0, target.size() - std::string_view(".png").size());
    // If screenshot-9-5.png is taken, screenshot-9-5-2.png is tried next, then -3, until a name is
    // free.
    for (int number = 2; FileExists(target); ++number) target = fmt::format("{}-{}.png", stem, number);
    MakeFolder(folder);
    MoveFile(file, target);
}

} // namespace

void InSalonSceneController::ScreenShort() { StartRoutine(TakeScrShot()); }

Routine InSalonSceneController::TakeScrShot() {
    // Waits until the frame is drawn, so that the capture holds the whole picture.
    co_await EndOfFrame();
    const std::string bytes = EncodePng(Window::Capture());
    const std::string name = ScreenshotName(), file = Folders::Current().data + "/" + name;
    Log::Info("Save start in" + file);
    // The file is written in full to the data folder first and only then moved to the pictures.
    WriteFile(file, bytes);
    MoveToPictures(file, name);
    Log::Info("Save DONE !!!!!!!!");
}

} // namespace game
