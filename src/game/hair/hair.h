#pragma once

#include "engine/input/swipes.h"
#include "engine/physics/physics.h"
#include "game/common/vocabulary.h"
#include "game/hair/components_controller.h"

namespace game {

class AHaracterController;
class ReactionsHandler;

/// Turns the strokes of the tool in hand into changes of the curls under the finger, with the tool's props and sounds
/// and the client's reactions. A curl is an object tagged "Hair": its y scale is its length, and its children are foam.
class Hair : public Component {
public:
    /// The id of a reaction voice that is still to come.
    static constexpr int kVoiceTweenId = 1;

    // A stroke of the tool that `MainGameController::mode` names, at the pointer.
    void MouseButtonDown();
    void MouseButtonDrag();
    void MouseButtonUp();

    /// Leaves no tool in hand.
    void HideAllInstruments(bool scrolling);
    /// Ends the reactions for good.
    void StopSetAnim();
    /// Removes the props.
    void DeactivateAllInstruments();
    void DestroyAllBubbles();

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void Update() override;
    void WhenDisabled() override;

private:
    using CurlOperation = void (Hair::*)(SceneObject& curl, Vec2 point);

    static void Sound(Mode tool, bool loop = false);
    static void Silence(Mode tool);

    void MakeProps(Vec2 point);
    void MoveProps(Vec2 point);
    void UseTool(Vec2 point);
    void Work(AnimStates reaction, CurlOperation operation, const Physics::Colliders& hits, Vec2 point);
    void SetOffElixir();
    void SetAnim();

    void RunThrottle();
    void RunReactionClock();
    void LimitFoam();

    // What the tools do to one curl; in curl_operations.cpp.
    void Cut(SceneObject& curl, Vec2 point);
    void Shave(SceneObject& curl, Vec2 point);
    void Grow(SceneObject& curl, Vec2 point);
    void Wash(SceneObject& curl, Vec2 point);
    void Dry(SceneObject& curl, Vec2 point);
    void Straighten(SceneObject& curl, Vec2 point);
    void Curl(SceneObject& curl, Vec2 point);
    void Colour(SceneObject& curl, Vec2 point);
    void Towel(SceneObject& curl, Vec2 point);
    void Foam(SceneObject& curl, Vec2 point);
    void Comb(const Swipe& swipe);
    void Restyle(SceneObject& curl, Vec2 point, const Ref<Sprite>& sprite);
    void DroopWetCurls() const;
    void DropClipping(const SceneObject& curl, Vec2 point);
    /// Gives that trigger to each of the curl's bubbles, and counts them off.
    void EndBubbles(const SceneObject& curl, const std::string& trigger);

    HairKit _kit;
    Ref<SceneObject> PointCenterHairs;
    Ref<SceneObject> line, shower, dryer, wind, dust;
    /// Shaved, once for every step of the shaver; and wet.
    std::vector<Ref<SceneObject>> _inactiveCurls, _washedCurls;
    bool swipeCheckComb = false, elixirOnHair = false;

    /// One clipping and one bubble may be made in every `delay` seconds.
    float timer = 0, delay = 0;
    bool startTimer = false, createBubble = true, createHairPart = true;
    int countBubbles = 0;

    Ref<AHaracterController> pers;
    /// By default the client's own.
    Ref<ReactionsHandler> _reactionsHandler;
    /// The reaction to show next.
    AnimStates _animState = AnimStates::None;
    float timer2 = 0, timeForWaitAnimChange = 10;
    bool startTimer2 = false, canChangeAnim = true;
};

/// The rotation that points an object's y axis along the way.
inline Quat Pointing(Vec2 way) { return RotationZ(DirectionAngle(way) - 90); }

inline constexpr std::string_view kCurlTag = "Hair";

} // namespace game
