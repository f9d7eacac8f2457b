/*
 * Draws an immediate-mode overlay from state that log, advert and scene events keep up to date.
 * Enabling subscribes the three listeners and disabling takes them off. HearLine gathers errors
 * into errorsList, LateUpdate moves the button and rebuilds the information text, and ShowControls
 * draws the result. While openErrorsLog is set, the error page replaces the main view and the
 * event system is switched off, so OpenErrorLog must be followed by CloseErrorLog.
 */
#include "framework/tester_menu/test_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/gui/clipboard.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/core/ads_interop.h"

namespace MOX {

using Helper = HiddenInformation::TestHelper;

namespace {

constexpr int kPortraitLineLength = 55, kLandscapeLineLength = 110;
constexpr float kButtonWidthShare = 0.065f, kButtonHeightShare = 0.06f;
constexpr float kLogMargin = 5, kLogRightMargin = 15, kLogWidthShare = 0.95f;
constexpr float kSliderGap = 1.1f, kSliderLength = 3, kControlGap = 3, kLabelOutline = 2;

// The views point into `text` and last no longer than it does. Empty lines are dropped: three
// lines "a", "" and "b" come back as "a" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (end > 0) lines.push_back(text.substr(0, end));
        // The last line may have no break after it, and removing more than is left would be
        // undefined behaviour.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

} // namespace

void Helper::Describe(Fields& fields) {
    fields("errorsCount", errorsCount)("additionalLine", additionalLine)("interShownCount", interShownCount);
    fields("maxLogLineCount", maxLogLineCount)("lastFPS", lastFPS);
    fields("open", open)("openErrorsLog", openErrorsLog)("drag", drag)("firstChange", firstChange);
}

void Helper::WhenEnabled() {
    GuiOverlay::WhenEnabled();
    const auto width = float(Screen::Width()), height = float(Screen::Height());
    maxLogLineCount = width < height ? kPortraitLineLength : kLandscapeLineLength;
    // The button's width follows the longer side and its height the shorter, so turning the screen
    // keeps its size: 1080 by 1920 gives about 125 by 65 either way. Enabling again also undoes
    // any dragging.
    mainBtnRect = {0.01f * width, 0.5f * height, kButtonWidthShare * std::max(width, height),
                   kButtonHeightShare * std::min(width, height)};
    systemInfoRect = {5, 0, width / 2, height / 2};
    sceneLoadedAt = Clock::Now();
    Log::Written() += {this, &Helper::HearLine};
    AdsInterop::OnFullscreenAdVisibilityChanged() += {this, &Helper::HearFullscreenAd};
    Stage::SceneLoaded() += {this, &Helper::HearSceneLoaded};
}

void Helper::WhenDisabled() {
    Log::Written() -= {this, &Helper::HearLine};
    AdsInterop::OnFullscreenAdVisibilityChanged() -= {this, &Helper::HearFullscreenAd};
    Stage::SceneLoaded() -= {this, &Helper::HearSceneLoaded};
    // Switches the event system back on, which would otherwise stay off once the overlay is gone.
    if (openErrorsLog) CloseErrorLog();
    GuiOverlay::WhenDisabled();
}

// A line of the engine's log is its message, and what follows its first line break is where it came from.
void Helper::HearLine(LogLevel level, std::string_view line) {
    // Without a line break `end` is the whole length, and the second substr starts exactly at the
    // end and is empty; starting one further would throw.
    const std::size_t end = std::min(line.find('\n'), line.size());
    HandleLog(line.substr(0, end), line.substr(std::min(end + 1, line.size())), level);
}

void Helper::HandleLog(std::string_view condition, std::string_view stackTrace, LogLevel type) {
    if (type != LogLevel::Error && type != LogLevel::Exception) return;
    ++errorsCount;
    errorsList.append("-- ").append(condition).append("\n");
    // Whole division estimates the extra rows that wrapping adds: 120 characters at 55 to a line
    // give 2, for 3 rows in all. OpenErrorLog needs the sum for the height of the page.
    additionalLine += int(condition.size()) / maxLogLineCount;
    const std::vector<std::string_view> trace = Lines(stackTrace);
    for (std::size_t i = 0; i < std::min<std::size_t>(trace.size(), kShownTraceLines); ++i) {
        additionalLine += int(trace[i].size()) / maxLogLineCount;
        errorsList.append(" > ").append(trace[i]).append("\n");
    }
    // The blank line between entries is a break too, so OpenErrorLog counts it as a row.
    errorsList.append("\n");
}

void Helper::HearFullscreenAd(bool visible) {
    if (visible) ++interShownCount;
}

void Helper::HearSceneLoaded(const SceneInfo&, LoadMode mode) {
    // An additive load leaves the scene's timer running.
    if (mode == LoadMode::Single) sceneLoadedAt = Clock::Now();
}

void Helper::LateUpdate() {
    FollowFinger();
    // Real time keeps the refresh going when the slider has set the time scale to 0.
    if (Clock::RealNow() <= nextUpdateTime) return;
    nextUpdateTime = Clock::RealNow() + 1;
    // This is the rate of the latest frame alone, not an average over the second. A delta of 0
    // gives 0 instead of a division by zero.
    lastFPS = Clock::RealDelta() > 0 ? int(1 / Clock::RealDelta()) : 0;
    if (open) RefreshInformation();
}

void Helper::FollowFinger() {
    const Vec2 pointer = Gui::Pointer();
    const Vec2 half{mainBtnRect.width / 2, mainBtnRect.height / 2};
    if (Input::WentDown() && mainBtnRect.Contains(pointer)) {
        // Keeps the vector from the finger to the button's centre, so the button does not jump to
        // the finger. With its corner at (10, 500), a size of 120 by 60 and a press at (30, 520),
        // it is (40, 10); moving the finger to (130, 520) puts the corner at (110, 500).
        startTouch = Vec2(mainBtnRect.x, mainBtnRect.y) + half - pointer;
        drag = true;
    } else if (drag && Input::IsHeld()) {
        const Vec2 corner = pointer + startTouch - half;
        mainBtnRect.x = corner.x;
        mainBtnRect.y = corner.y;
    }
    // Otherwise a later press outside the button would still drag it.
    if (!Input::IsHeld()) drag = false;
}

void Helper::RefreshInformation() {
    const auto sceneSeconds = int(Clock::Now() - sceneLoadedAt);
    const auto played = int(Clock::RealNow());
    // Minutes do not roll over into hours: 3725 seconds read 62:05.
    totalSystemInfo = fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}",
                                  Stage::Active()->Name(), sceneSeconds, interShownCount, played / 60, played % 60);
    if (lastFPS < kSlowFrames)
        totalSystemInfo += "<color=red>";
    else if (lastFPS < kFineFrames)
        totalSystemInfo += "<color=orange>";
    totalSystemInfo += fmt::format(" FPS: {}", lastFPS);
    // One test closes either colour, which holds as long as kSlowFrames stays below kFineFrames. A
    // rate of 14 is red, 15 to 49 orange, and 50 has no tag.
    if (lastFPS < kFineFrames) totalSystemInfo += "</color>";
}

void Helper::ShowControls(Gui& gui) {
    // Done at the first drawing and kept. It needs the button's height from WhenEnabled, and
    // OpenErrorLog in turn needs the font size set here.
    if (!stylesMade) {
        btnStyle = Gui::ButtonStyle();
        labelStyle = Gui::LabelStyle();
        btnStyle.fontSize = labelStyle.fontSize = std::floor(mainBtnRect.height / 2);
        // Its words stand over whatever the scene shows.
        labelStyle.outline = kLabelOutline;
        stylesMade = true;
    }
    if (openErrorsLog) return ShowErrorLog(gui);
    ShowMain(gui);
}

void Helper::ShowErrorLog(Gui& gui) {
    const GuiRect area{kLogMargin, 0, float(Screen::Width()) - kLogRightMargin, float(Screen::Height())};
    gui.Box(area); // the log reads as a page of its own, over whatever the scene shows
    scrollPosition = gui.ScrollView(area, scrollPosition, errorContentRect.height, [&] {
        // Narrower than the page by the scroll bar, so that a tap on the bar does not close the
        // log.
        const GuiRect content{0, 0, errorContentRect.width - Gui::kScrollBarWidth, errorContentRect.height};
        // Closing in the middle of drawing empties errorContent but leaves errorContentRect, so
        // the label below still has a valid area.
        if (gui.InvisibleButton(content)) CloseErrorLog();
        gui.Label(errorContentRect, errorContent, labelStyle);
    });
}

void Helper::ShowMain(Gui& gui) {
    const GuiRect& button = mainBtnRect;
    open = gui.Toggle(button, open, open ? "Hide" : std::to_string(lastFPS), btnStyle);
    if (open) {
        gui.Label(systemInfoRect, totalSystemInfo, labelStyle);
        const GuiRect slider{button.x + kSliderGap * button.width, button.y, kSliderLength * button.width,
                             button.height};
        // The slider counts half steps of the time scale, 0 to 6 for 0 to 3. Dragged to 3.7 it is
        // floored to 3 and sets 1.5, which the next drawing shows as 3 again.
        const float shown = Clock::Scale() * 2;
        if (const float value = gui.HorizontalSlider(slider, shown, 0, kSliderMax); value != shown) {
            Clock::SetScale(std::floor(value) * kTimeScaleStep);
            // False until the slider first moves, so the sound groups are told once and not at
            // every step.
            if (!std::exchange(firstChange, true)) AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
        }
        gui.Label({slider.x, slider.y - button.height, slider.width, button.height},
                  fmt::format("<b>Scale x{}</b>", Clock::Scale()), labelStyle);
    }
    // The error buttons do not depend on `open`: they appear under a folded overlay too.
    if (errorsCount == 0) return;
    if (gui.Button({button.x, button.y + button.height + kControlGap, 2 * button.width, button.height},
                   fmt::format("ERRORS: {}", errorsCount), btnStyle))
        OpenErrorLog();
    if (gui.Button({button.x, button.y + 2 * (button.height + kControlGap), 2 * button.width, button.height},
                   "Click to copy", btnStyle))
        Clipboard::SetText(errorsList);
}

void Helper::OpenErrorLog() {
    // A copy, so that errors arriving while the page is open change neither its text nor the
    // height worked out for it.
    errorContent = errorsList;
    const auto breaks = std::count(errorContent.begin(), errorContent.end(), '\n');
    // A 120-character message with two short trace lines has 4 breaks, the blank line included,
    // and 2 wrapped rows in portrait: 6 rows high.
    errorContentRect = {0, 0, kLogWidthShare * float(Screen::Width()),
                        labelStyle.fontSize * TextStyle::kLineHeight * float(breaks + additionalLine)};
    // Starts at the far end, where the newest entries are.
    scrollPosition = errorContentRect.height;
    // Remembered so that CloseErrorLog wakes the same one that is put to sleep here, whichever is
    // current by then.
    eventSystem = EventSystem::Current();
    if (eventSystem) eventSystem->SetEnabled(false);
    openErrorsLog = true;
}

void Helper::CloseErrorLog() {
    errorContent.clear();
    if (eventSystem) eventSystem->SetEnabled(true);
    openErrorsLog = false;
}

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
    try {
        // If this throws midway, the groups already visited keep the new setting.
        for (Audio::AudioStreamContainer& group : AudioControllerBase::groups()) group.HandleTimeScale(handle);
    } catch (...) { // NOLINT(bugprone-empty-catch): a missing sound controller leaves the sound as it is
    }
}

} // namespace MOX
