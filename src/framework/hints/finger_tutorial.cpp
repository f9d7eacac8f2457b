/*
 * Passes each call on a hint to the `GestureChain` that it owns. Playing, loops and callbacks are
 * all kept in the chain, so moving a hint moves one pointer and leaves a running gesture
 * undisturbed.
 */
#include "framework/hints/finger_tutorial.h"

#include "framework/hints/gesture_chain.h"

namespace MOX_Tutorials {

// The constructors, the moves and the destructor are defined here because `unique_ptr` needs the
// complete `GestureChain` to delete it, and the header only declares that class.
FingerTutorial::FingerTutorial() = default;
FingerTutorial::FingerTutorial(const TutorialPrimitiveBase& primitive) : FingerTutorial(std::vector{primitive}) {}
FingerTutorial::FingerTutorial(std::initializer_list<TutorialPrimitiveBase> array)
    : FingerTutorial(std::vector(array)) {}
FingerTutorial::FingerTutorial(std::vector<TutorialPrimitiveBase> array)
    : _chain(std::make_unique<GestureChain>(std::move(array))) {}

FingerTutorial::FingerTutorial(FingerTutorial&&) noexcept = default;
// The chain that was held before is destroyed, which stops it. The new chain already exists by
// then and has taken its own finger.
FingerTutorial& FingerTutorial::operator=(FingerTutorial&&) noexcept = default;
FingerTutorial::~FingerTutorial() = default;

Ref<GestureChain> FingerTutorial::Chain() const { return _chain.get(); }

bool FingerTutorial::IsPlaying() const { return _chain && _chain->IsPlaying(); }

void FingerTutorial::Play() { Chain()->Play(); }
void FingerTutorial::Stop() { Chain()->Stop(); }
void FingerTutorial::Show() { Chain()->Show(); }
void FingerTutorial::Hide() { Chain()->Hide(); }
void FingerTutorial::Pause() { Chain()->Pause(); }
void FingerTutorial::NextStep() { Chain()->NextStep(); }

FingerTutorial& FingerTutorial::OnComplete(const Action& callback) & {
    // Goes through `Chain()`, so a hint without gestures throws here, whereas `OnUpdate` and
    // `SetLoops` pass over it.
    Chain()->OnCompleteCallbacks.Add(callback);
    return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(const Action& callback) & {
    if (_chain) _chain->OnUpdate(callback);
    return *this;
}

FingerTutorial& FingerTutorial::SetLoops(int loops) & {
    if (_chain) _chain->loops = loops;
    return *this;
}

} // namespace MOX_Tutorials
