#pragma once

#include "engine/core/log.h"
#include "engine/gui/gui_overlay.h"
#include "engine/input/event_system.h"
#include "engine/scene/stage.h"
#include "framework/tester_menu/hidden_information.h"

namespace MOX {

/// The testers' overlay: a button with the frame rate that can be dragged about, what runs and for how long, a speed
/// slider, and the errors logged since it came. It lives on the service container, across scenes.
class HiddenInformation::TestHelper : public GuiOverlay {
public:
    static constexpr int kShownTraceLines = 3;
    static constexpr float kSliderMax = 6, kTimeScaleStep = 0.5f;
    static constexpr int kSlowFrames = 15, kFineFrames = 50;

    GuiRect mainBtnRect, systemInfoRect, errorContentRect;
    Ref<EventSystem> eventSystem;
    TextStyle btnStyle, labelStyle;
    int errorsCount = 0;
    /// The lines that long entries will wrap into, over those the text has.
    int additionalLine = 0;
    int interShownCount = 0;
    /// Characters a log line holds, to guess the wrapping.
    int maxLogLineCount = 55;
    int lastFPS = 0;
    /// Real seconds.
    double nextUpdateTime = 0;
    bool open = true, openErrorsLog = false, drag = false, firstChange = false;
    std::string totalSystemInfo, errorContent;
    std::string errorsList;
    float scrollPosition = 0;
    Vec2 startTouch{0};

    /// The engine's log lines. Only errors, asserts and exceptions are kept.
    void HandleLog(std::string_view condition, std::string_view stackTrace, LogLevel type);

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void LateUpdate() override;
    void ShowControls(Gui& gui) override;

private:
    void HearLine(LogLevel level, std::string_view line);
    void HearFullscreenAd(bool visible);
    void HearSceneLoaded(const SceneInfo&, LoadMode);
    void FollowFinger();
    void RefreshInformation();
    void ShowErrorLog(Gui& gui);
    void ShowMain(Gui& gui);
    void OpenErrorLog();
    void CloseErrorLog();

    bool stylesMade = false;
    double sceneLoadedAt = 0;
};

/// How the overlay reaches the sound controller.
class AudioCoreBridge {
public:
    /// Makes every sound group follow the time scale, or not. Never fails.
    static void ChangeHandleTimeScaleForAudio(bool handle);
};

} // namespace MOX
