#pragma once

#include "framework/hints/tutorial_primitive.h"

namespace MOX_Tutorials {

/// The state behind a `FingerTutorial`; private to this folder. Whatever runs callbacks does so last, as they may
/// destroy it.
class GestureChain : public Tracked {
public:
    explicit GestureChain(std::vector<TutorialPrimitiveBase> primitives);
    ~GestureChain() override { Stop(); }

    CallbackList OnCompleteCallbacks;
    /// The passes still to play.
    int loops = 1;

    bool IsPlaying() const { return isPlaying; }
    void Play();
    void Show();
    void Hide();
    void Pause();
    void Stop();
    void NextStep();
    void OnUpdate(const Action& callback);

private:
    void StartAt(const Ref<GestureStep>& primitive);
    void PlayPrimitive(const Ref<GestureStep>& primitive);
    void GoOnFrom(std::size_t index);
    void AddLoop();
    void Complete();
    bool HoldsFinger() const { return _tookFinger && finger; }
    void TakeFinger();

    std::vector<TutorialPrimitiveBase> primitiveList;
    Ref<GestureStep> firstPrimitive, activePrimitive;
    /// Once given back, it may be another tutorial's.
    Ref<Finger> finger;
    bool _tookFinger = false, isPlaying = false;
    Tween hideFingerTween;
    Action onUpdateCallback;
};

} // namespace MOX_Tutorials
