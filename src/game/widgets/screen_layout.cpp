/*
 * Settles the dressing scene's layout as its objects come to life. ScreenConfig fills its fields
 * on creation and PanelsOrientationToScreen copies two of them when started, so the look-up has to
 * come first. The other components each make one adjustment to the scene and then rest.
 */
#include "game/widgets/screen_layout.h"

#include <fmt/core.h>

#include "engine/animation/skeleton.h"
#include "engine/core/screen.h"
#include "engine/scene/stage.h"

namespace game {

using namespace engine;

void ScreenConfig::Describe(Fields& fields) {
    fields("screen", screen)("orientation", orientation)("width", width)("height", height)("resolution", resolution);
}

void ScreenConfig::WhenCreated() {
    using enum EnumsOfScreens;
    width = Screen::Width();
    height = Screen::Height();
    resolution = fmt::format("{}x{}", width, height);
    for (const EnumsOfScreens known : {S480x800, S720x1280, S1080x1920, S1080x2160, S1440x2560, S1440x2960}) {
        // The enumerator's own name is the key: 720 by 1280 gives "720x1280", which with the S in
        // front names S720x1280. A size that matches none leaves screen and orientation as they
        // were.
        if (EnumName(known) != "S" + resolution) continue;
        screen = known;
        orientation = PanelOrientation::Bottom;
    }
}

void PanelsOrientationToScreen::SetParametersForScreen() {
    // The constructor calls this too, so these values stand before any life-cycle method runs.
    panelPosition = {950, 100, 0};
    panelRotation = {0, 0, -90};
    panelScale = {0.8f, 1, 1};
    clientPosition = kDressingSpot;
    clientScale = {2.7f, 2.7f, 1};
}

void PanelsOrientationToScreen::Describe(Fields& fields) {
    fields("screen", screen)("panelOrientatin", panelOrientatin);
    fields.Method("SetParametersForScreen", &PanelsOrientationToScreen::SetParametersForScreen);
}

void PanelsOrientationToScreen::WhenStarted() {
    screenConfig = GetComponent<ScreenConfig>();
    screen = screenConfig->screen;
    panelOrientatin = screenConfig->orientation;
}

void ResetPositionCharacter::WhenCreated() {
    if (const Ref<Skeleton> skeleton = FindFirst<Skeleton>()) StartRoutine(Place(skeleton->Self()));
}

Routine ResetPositionCharacter::Place(Ref<SceneObject> character) {
    constexpr float kMoment = 0.0001f;
    co_await Seconds(kMoment);
    // Tested after the wait, since the character may have gone in the meantime.
    if (character) character->SetPosition(_newPosition);
}

void RotateScrollerElements::Describe(Fields& fields) {
    fields("parent", parent)("rotateZ", rotateZ)("mainRotate", mainRotate);
}

void RotateScrollerElements::WhenStarted() {
    rotateZ = parent->Rotation().z;
    mainRotate = -rotateZ;
    const Quat own = Self()->Rotation();
    Self()->SetRotation(FromEuler({own.x, own.y, mainRotate}));
}

void TestSkin::WhenStarted() { GetComponent<Skeleton>()->SetSkin("DogBoy"); }

} // namespace game
