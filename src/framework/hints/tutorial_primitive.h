#pragma once

#include <typeinfo>

#include "framework/hints/gesture_step.h"

namespace MOX_Tutorials {

/// Names one step of a hint; the kinds are in "framework/hints/gestures.h". Its copies are the same step, which lasts
/// as long as any of them: so its own callbacks reach it through their owner, and capture no copy.
/// Settings count from the next `Play`, callbacks from their next occasion.
class TutorialPrimitiveBase {
public:
    /// Only a generic setter that is asked for the wrong kind gives an empty one. Using that throws.
    explicit operator bool() const { return _step != nullptr; }
    bool operator==(const TutorialPrimitiveBase& other) const { return _step == other._step; }

    void SetFinger(const Ref<Finger>& finger) const { Step()->finger = finger; }
    /// From its beginning. Throws without a finger.
    void Play() const { Step()->Play(); }
    /// Ends it silently.
    void Kill() const { Step()->Kill(); }
    /// Freezes the clip. Only a swipe and a `DragNDrop` also stop moving and counting time.
    void Pause() const { Step()->Pause(); }
    /// Ends it, and runs its completion callbacks at once.
    void Complete() const { Step()->Complete(); }

    // The generic setters, for a step of unknown kind. They answer with it as a `T`.

    template <class T>
    T OnStart(const Action& callback) const {
        return Add<T>(&GestureStep::onStartCallbacks, callback);
    }
    template <class T>
    T OnComplete(const Action& callback) const {
        return Add<T>(&GestureStep::onCompleteCallbacks, callback);
    }
    template <class T>
    T OnPause(const Action& callback) const {
        return Add<T>(&GestureStep::onPauseCallbacks, callback);
    }
    template <class T>
    T OnStepComplete(const Action& callback) const {
        return Add<T>(&GestureStep::onStepCompleteCallbacks, callback);
    }
    template <class T>
    T OnUpdate(const Action& callback) const {
        return Add<T>(&GestureStep::onUpdateCallbacks, callback);
    }
    template <class T>
    T OnWayPointChange(const Action& callback) const {
        return Add<T>(&GestureStep::onWaypointChangeCallbacks, callback);
    }
    template <class T>
    T SetDelay(float delay) const {
        return Set<T>(&GestureStep::delay, delay);
    }
    template <class T>
    T SetEase(Ease ease) const {
        return Set<T>(&GestureStep::ease, ease);
    }
    template <class T>
    T SetSpeedBase() const {
        return Set<T>(&GestureStep::speedBased, true);
    }
    template <class T>
    T SetUpdate(bool unscaledTime) const {
        return Set<T>(&GestureStep::unscaledTime, unscaledTime);
    }
    template <class T>
    T SetLoops(int cycles, LoopType type = LoopType::Restart) const {
        Step()->loopType = type;
        return Set<T>(&GestureStep::loops, cycles);
    }

protected:
    TutorialPrimitiveBase() = default;
    TutorialPrimitiveBase(std::shared_ptr<GestureStep> step, const std::type_info& kind)
        : _step(std::move(step)), _kind(&kind) {}

    Ref<GestureStep> Step() const { return _step.get(); }

    template <class T>
    T As() const {
        T same;
        if (std::same_as<T, TutorialPrimitiveBase> || *_kind == typeid(T))
            static_cast<TutorialPrimitiveBase&>(same) = *this;
        return same;
    }

private:
    friend class GestureChain;

    template <class T>
    T Add(CallbackList GestureStep::*list, const Action& callback) const {
        ((*Step()).*list).Add(callback);
        return As<T>();
    }

    template <class T, class Value>
    T Set(Value GestureStep::*setting, Value value) const {
        (*Step()).*setting = value;
        return As<T>();
    }

    std::shared_ptr<GestureStep> _step;
    const std::type_info* _kind = nullptr;
};

/// Gives a kind the setters that answer with that kind.
template <class Kind>
class Primitive : public TutorialPrimitiveBase {
    using Base = TutorialPrimitiveBase;

public:
    /// After the delay.
    Kind OnStart(const Action& callback) const { return Base::OnStart<Kind>(callback); }
    Kind OnComplete(const Action& callback) const { return Base::OnComplete<Kind>(callback); }
    /// Only a `DragNDrop` tells of this, when it is paused on its way.
    Kind OnPause(const Action& callback) const { return Base::OnPause<Kind>(callback); }
    /// At the end of every loop.
    Kind OnStepComplete(const Action& callback) const { return Base::OnStepComplete<Kind>(callback); }
    Kind OnUpdate(const Action& callback) const { return Base::OnUpdate<Kind>(callback); }
    Kind OnWayPointChange(const Action& callback) const { return Base::OnWayPointChange<Kind>(callback); }

    /// The finger and its clip show at once all the same.
    Kind SetDelay(float delay) const { return Base::SetDelay<Kind>(delay); }
    /// Linear unless set.
    Kind SetEase(Ease ease) const { return Base::SetEase<Kind>(ease); }
    /// With `kEndlessLoops` it lasts until its tutorial steps on.
    Kind SetLoops(int cycles, LoopType type = LoopType::Restart) const { return Base::SetLoops<Kind>(cycles, type); }
    /// The duration of a movement is a speed.
    Kind SetSpeedBase() const { return Base::SetSpeedBase<Kind>(); }
    Kind SetUpdate(bool unscaledTime) const { return Base::SetUpdate<Kind>(unscaledTime); }

protected:
    Primitive() = default;
    explicit Primitive(std::shared_ptr<GestureStep> step) : Base(std::move(step), typeid(Kind)) {}

    /// The two meanings of `SetParent`. The finger rides on the object in every frame of this step...
    Kind Follow(const Ref<SceneObject>& parent) const {
        Step()->followed = parent;
        return As<Kind>();
    }
    /// ...or becomes its child, at once and for good. That throws until a tutorial has given this step its finger.
    Kind Reparent(const Ref<SceneObject>& parent) const {
        Step()->finger->Self()->SetParent(parent);
        return As<Kind>();
    }
};

} // namespace MOX_Tutorials
