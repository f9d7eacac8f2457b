/*
 * Builds the step behind each kind of gesture. The public constructors choose a clip, a place and
 * a duration and wrap them in one of a few step classes, which `GestureStep::Play` then asks for a
 * clip and a tween. Steps that stay in place use the tween merely as a clock, while swipes between
 * spots and drags also move the finger with it. Positions are fixed on construction, but measured
 * clip lengths are read at each play.
 */
#include "framework/hints/gestures.h"

#include "framework/hints/finger_utils.h"

namespace MOX_Tutorials {
namespace {

using Clip = FingerAnimations;

/// The clips of a gesture for the four directions lie side by side, in the order of `Directions`.
Clip Towards(Directions direction, Clip upwards) { return Clip(int(upwards) + int(direction)); }

/// Equal spans count as horizontal.
Directions DirectionOf(Vec2 span) {
    // A span of (1, -4) gives `Down`, and (3, -3) gives `Right`, because only a strictly longer
    // vertical part wins.
    if (std::abs(span.y) > std::abs(span.x)) return span.y < 0 ? Directions::Down : Directions::Up;
    return span.x < 0 ? Directions::Left : Directions::Right;
}

/// Loops a clip at one point.
class ClipStep : public GestureStep {
public:
    /// `length` is one of those that `FingerUtils` measures; it is read at each play.
    ClipStep(Spot spot, Clip clip, const float* length) : position(spot.point), _clip(clip), _length(length) {}

protected:
    // The skeleton repeats the clip by itself; the tween only decides when the step's loops are
    // over. The two keep pace because one loop of the tween lasts as long as the measured clip.
    void DefineAnimation() override { finger->SetAnimation(_clip, Clip::None, /*loop=*/true); }

    Tween CreateTweens() override {
        // Set at each play, as the gesture before may have left the finger elsewhere.
        finger->Self()->SetPosition(position);
        // Read through the pointer now rather than on construction, so a gesture made before
        // `FingerUtils::Init` still gets the measured length instead of 0.
        return tParams(Move(*_length));
    }

    // The default leaves the finger where it is and only lets the time pass. An override may
    // return a tween that moves it, and still gets the step's settings from `tParams`.
    virtual Tween Move(float seconds) { return TimingTween(finger, seconds); }

private:
    Vec3 position;
    Clip _clip;
    const float* _length;
};

class SwipeStep final : public ClipStep {
public:
    SwipeStep(Swipe::SwipeType type, Spot startPosition, Spot end, Clip swipeAnimation)
        : ClipStep(startPosition, swipeAnimation, &FingerUtils::SWIPE_ANIM_LEENGTH), swipeType(type),
          endPosition(end.point) {}

    // Stopping the clip alone would let the finger glide on to the end position.
    void Pause() override { Freeze(); }

private:
    Tween Move(float seconds) override {
        // In this mode the finger stays put and the clip alone shows the swipe, so `endPosition`
        // is not used.
        if (swipeType == Swipe::SwipeType::Position) return ClipStep::Move(seconds);
        return MoveTo(finger->Self(), endPosition, seconds);
    }

    Swipe::SwipeType swipeType;
    Vec3 endPosition;
};

class HoldStep final : public GestureStep {
public:
    // The default of -1 becomes 1000 seconds, while 0 stays 0.
    HoldStep(Spot spot, float seconds)
        : tapPosition(spot.point), duration(seconds < 0 ? FingerUtils::INFINITY_SECONDS : seconds) {
        // The clips end in a looping idle, so without this the finger would press in the first
        // loop only and merely stay down in the later ones.
        onStepCompleteCallbacks.Add({this, &HoldStep::DefineAnimation});
    }

private:
    void DefineAnimation() override { finger->SetAnimation(Clip::Tap_Down, Clip::Tap_Down_Idle, /*loop=*/true); }

    Tween CreateTweens() override {
        // The parent comes first, so that the position set next holds whatever the change of
        // parent did to the finger.
        if (followed) finger->Self()->SetParent(followed);
        finger->Self()->SetPosition(tapPosition);
        return tParams(TimingTween(finger, duration));
    }

    Vec3 tapPosition;
    float duration;
};

class DragStep : public GestureStep {
public:
    DragStep(Way way, float seconds, PathType pathType, PathMode pathMode)
        : type(pathType), mode(pathMode), wayPoints(std::move(way.points)), duration(seconds) {}

    // Open to `DragNDrop`, whose setters change them after construction. They are read when the
    // tween is made, so a change during a play shows at the next one.
    PathType type;
    PathMode mode;

protected:
    Tween MoveFromFirstPoint() {
        // `at` is what makes a path without points throw. The finger is put on the first point so
        // that the movement does not begin wherever the last gesture ended.
        finger->Self()->SetPosition(wayPoints.at(0));
        return MoveAlong(finger->Self(), wayPoints, duration, type, mode);
    }

private:
    void DefineAnimation() override { finger->SetAnimation(Clip::Tap_Down_Idle, Clip::None, /*loop=*/true); }
    Tween CreateTweens() override { return tParams(MoveFromFirstPoint()); }

    std::vector<Vec3> wayPoints;
    float duration;
};

class DropStep final : public DragStep {
public:
    DropStep(Way way, float seconds, PathType pathType, PathMode pathMode)
        : DragStep(std::move(way), seconds, pathType, pathMode) {
        // `LetGo` leaves the finger idle, so the press has to be started again for the next loop.
        onStepCompleteCallbacks.Add({this, &DropStep::DefineAnimation});
    }

    void Pause() override { Freeze(); }

private:
    void DefineAnimation() override { finger->SetAnimation(Clip::Tap_Down, Clip::Tap_Down_Idle); }
    void LetGo() { finger->SetAnimation(Clip::Tap_Up, Clip::Idle); }

    Tween CreateTweens() override {
        // Ease and speed go to the drag alone, so the waits for pressing and letting go keep the
        // length of their clips.
        const Tween drag = WithMovement(MoveFromFirstPoint());
        // `LetGo` hangs on the end of the drag, not of the sequence, so the release plays during
        // the last interval.
        drag.OnStart(Runs(onStartCallbacks)).OnPause(Runs(onPauseCallbacks)).OnComplete({this, &DropStep::LetGo});
        // Loops and delay belong to the sequence, so each loop repeats press, move and release. If
        // the press took 0.5 seconds, the drag 2 and the release 0.25, a loop would last 2.75
        // seconds.
        return WithTiming(Sequence(finger)
                              .AppendInterval(FingerUtils::TAP_DOWN_ANIM_LENGTH)
                              .Append(drag)
                              .AppendInterval(FingerUtils::TAP_UP_ANIM_LENGTH));
    }
};

std::shared_ptr<GestureStep> Looping(Clip clip, Spot spot, const float* length) {
    return std::make_shared<ClipStep>(spot, clip, length);
}

} // namespace

Way::Way(std::initializer_list<Spot> spots) {
    for (const Spot& spot : spots) points.push_back(spot.point);
}

// Copies the positions, so objects that move or vanish later do not affect the path.
Way::Way(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) points.push_back(object->Position());
}

// Both clips are timed by the length of `Tap`, so `Tap_Scaling` has to last as long for its loops
// to end on time.
Tap::Tap(Spot tapPosition, bool scaleWhileTap)
    : Primitive(Looping(scaleWhileTap ? Clip::Tap_Scaling : Clip::Tap, tapPosition, &FingerUtils::TAP_ANIM_LENGTH)) {}

DoubleTap::DoubleTap(Spot tapPosition)
    : Primitive(Looping(Clip::Double_Tap, tapPosition, &FingerUtils::DOUBLE_TAP_ANIM_LENGTH)) {}

// `Towards` adds the direction to the clip's number: `Point_Up` is 9 and `Left` is 2, which gives
// 11, `Point_Left`. Reordering either enum would pick wrong clips.
Point::Point(Spot pointPosition, Directions pointDirection)
    : Primitive(Looping(Towards(pointDirection, Clip::Point_Up), pointPosition, &FingerUtils::POINT_ANIM_LENGTH)) {}

Shake::Shake(Spot shakePosition) : Primitive(Looping(Clip::Shake, shakePosition, &FingerUtils::SHAKE_ANIM_LENGTH)) {}

Wipe::Wipe(Spot cleanPosition) : Primitive(Looping(Clip::Wipe, cleanPosition, &FingerUtils::WIPE_ANIM_LENGTH)) {}

Twist::Twist(Spot twistPosition, RotationType rotationType)
    : Primitive(Looping(rotationType == RotationType::ClockWise ? Clip::Twist_ClockWise : Clip::Twist_AntiClockWise,
                        twistPosition, &FingerUtils::TWIST_ANIM_LENGTH)) {}

// Zooming out is timed by the `Zoom_In` clip, the only one of the two that is measured.
Zoom::Zoom(Spot tapPosition, ZoomType zoomType)
    : Primitive(Looping(zoomType == ZoomType::In ? Clip::Zoom_In : Clip::Zoom_Out, tapPosition,
                        &FingerUtils::ZOOM_ANIM_LENGTH)) {}

TapNHold::TapNHold(Spot tapPosition, float duration) : Primitive(std::make_shared<HoldStep>(tapPosition, duration)) {}

Drag::Drag(Way dragPositions, float duration, PathType pathType, PathMode pathMode)
    : Primitive(std::make_shared<DragStep>(std::move(dragPositions), duration, pathType, pathMode)) {}

// The spot is passed twice only to fill the end position, which a swipe on the spot does not read.
Swipe::Swipe(Spot swipePosition, Directions swipeDirection)
    : Primitive(std::make_shared<SwipeStep>(SwipeType::Position, swipePosition, swipePosition,
                                            Towards(swipeDirection, Clip::Swipe_Up))) {}

// From (0, 0) to (2, -5) the span points down, so `Swipe_Down_Stationary` plays. The tween does
// the travelling here, which is why the stationary clips are used.
Swipe::Swipe(Spot start, Spot end)
    : Primitive(std::make_shared<SwipeStep>(SwipeType::Interval, start, end,
                                            Towards(DirectionOf(end.point - start.point), Clip::Swipe_Up_Stationary))) {
}

DragNDrop::DragNDrop(Way points, float duration, PathType type, PathMode mode)
    : Primitive(std::make_shared<DropStep>(std::move(points), duration, type, mode)) {}

// Changes the step itself even though the method is const; the gesture returned is only there for
// chaining. The cast fits because the constructors that take points make a `DropStep`, which is a
// `DragStep`.
DragNDrop DragNDrop::SetPathType(PathType type) const {
    Step().As<DragStep>()->type = type;
    return *this;
}

DragNDrop DragNDrop::SetPathMode(PathMode mode) const {
    Step().As<DragStep>()->mode = mode;
    return *this;
}

} // namespace MOX_Tutorials
