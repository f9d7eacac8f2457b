#include "framework/hints/gesture_chain.h"

#include "framework/hints/finger_manager.h"
#include "framework/hints/finger_utils.h"

namespace MOX_Tutorials {

// `at(0)` throws for an empty list. It reads the member, not the moved-from parameter, which works
// because `primitiveList` is declared before `firstPrimitive`.
GestureChain::GestureChain(std::vector<TutorialPrimitiveBase> primitives)
    : primitiveList(std::move(primitives)), firstPrimitive(primitiveList.at(0).Step()) {
    for (std::size_t index = 0; index < primitiveList.size(); ++index)
        primitiveList[index].OnComplete<TutorialPrimitiveBase>({this, [this, index] { GoOnFrom(index); }});
    TakeFinger();
}

void GestureChain::Play() {
    // Nothing is active before the first `Play`, hence the test.
    if (activePrimitive) activePrimitive->Kill();
    StartAt(firstPrimitive);
}

// Show and Hide see to the finger first, so that they have done so even when nothing has been played yet.
void GestureChain::Show() {
    FingerUtils::KillAndClear(hideFingerTween);
    if (HoldsFinger()) finger->Show();
    activePrimitive->Kill();
    StartAt(activePrimitive);
}

void GestureChain::Hide() {
    if (HoldsFinger()) finger->Hide();
    activePrimitive->Kill();
    FingerUtils::KillAndClear(hideFingerTween);
    // Stands in for the killed gesture's tween, which had been driving the updates. The lambda
    // reads `onUpdateCallback` at each call, so a callback given while hidden is used at once.
    hideFingerTween =
        TimingTween(finger, FingerUtils::INFINITY_SECONDS).SetLoops(kEndlessLoops).OnUpdate({this, [this] {
                                                                                                 onUpdateCallback();
                                                                                             }});
    isPlaying = false;
}

void GestureChain::Pause() {
    // Dereferenced before anything else, so that a call before the first `Play` throws without
    // having changed the state.
    GestureStep& primitive = *activePrimitive;
    FingerUtils::KillAndClear(hideFingerTween);
    isPlaying = false;
    if (HoldsFinger()) primitive.Pause();
}

void GestureChain::Stop() {
    FingerUtils::KillAndClear(hideFingerTween);
    // `Kill` also clears each gesture's completed mark, by which `GoOnFrom` notices that a
    // callback has stopped the hint.
    for (const TutorialPrimitiveBase& primitive : primitiveList) primitive.Kill();
    if (HoldsFinger()) finger->Release();
    _tookFinger = isPlaying = false;
}

void GestureChain::NextStep() {
    FingerUtils::KillAndClear(hideFingerTween);
    activePrimitive->Complete();
}

void GestureChain::OnUpdate(const Action& callback) {
    for (const TutorialPrimitiveBase& primitive : primitiveList) primitive.OnUpdate<TutorialPrimitiveBase>(callback);
    onUpdateCallback = callback;
}

void GestureChain::StartAt(const Ref<GestureStep>& primitive) {
    PlayPrimitive(primitive);
    // Undoes an earlier `Pause`: a finger that is still held passes through `TakeFinger` without
    // being resumed.
    finger->Resume();
    isPlaying = true;
}

void GestureChain::PlayPrimitive(const Ref<GestureStep>& primitive) {
    FingerUtils::KillAndClear(hideFingerTween);
    // The gesture uses its finger as soon as it plays, so one must be assigned first.
    TakeFinger();
    activePrimitive = primitive;
    primitive->Play();
}

void GestureChain::GoOnFrom(std::size_t index) {
    // An earlier completion callback that has stopped, hidden or restarted the tutorial has the last word.
    if (!primitiveList[index].Step()->IsCompleted()) return;
    const std::size_t lastPrimitive = primitiveList.size() - 1;
    if (index < lastPrimitive)
        PlayPrimitive(primitiveList[index + 1].Step());
    else if (lastPrimitive > 0)
        AddLoop();
    else
        Stop();
}

void GestureChain::AddLoop() {
    // With `loops` at 3, the ends of the first two passes compare 3 and 2 with 1 and play again;
    // the third compares 1 and completes, leaving 0. A later `Play` then gives a single pass.
    if (loops-- > 1)
        PlayPrimitive(firstPrimitive);
    else
        Complete();
}

void GestureChain::Complete() {
    // Stops first, so that a callback which plays the hint again is not undone afterwards.
    Stop();
    OnCompleteCallbacks.StartCallbacks();
}

// Its own finger again while that is free, since a gesture may have given it a parent.
void GestureChain::TakeFinger() {
    if (HoldsFinger()) return;
    if (!finger || !finger->isAvaliable()) finger = FingerManager::GetAvaliableFinger();
    finger->Ocupy();
    finger->Resume();
    _tookFinger = true;
    // Every gesture gets the finger, not just the next one, since they all play on the same one.
    for (const TutorialPrimitiveBase& primitive : primitiveList) primitive.SetFinger(finger);
}

} // namespace MOX_Tutorials
