#pragma once

#include "framework/hints/gestures.h"

namespace MOX_Tutorials {

class GestureChain;

/// A hint: gestures that one finger of the pool shows one after another.
///
///     FingerManager::Init();
///     _hint = FingerTutorial({Tap(_cape).SetLoops(kEndlessLoops), Drag(_scissors, _hair, 1.5f).SetLoops(2)});
///     _hint.Play();
///
/// Keep it in a member: the hint ends when this is destroyed or replaced, which its own callbacks may do.
/// One that has ended can be played or stepped on again, and then takes a finger anew.
class [[nodiscard]] FingerTutorial {
public:
    /// Without gestures: it tests false, ignores `SetLoops` and `OnUpdate`, and throws when it is told to do anything.
    FingerTutorial();
    explicit FingerTutorial(const TutorialPrimitiveBase& primitive);
    /// A gesture belongs to one tutorial at a time. Throws when there is none.
    explicit FingerTutorial(std::vector<TutorialPrimitiveBase> array);
    FingerTutorial(std::initializer_list<TutorialPrimitiveBase> array);
    FingerTutorial(FingerTutorial&&) noexcept;
    FingerTutorial& operator=(FingerTutorial&&) noexcept;
    ~FingerTutorial();

    explicit operator bool() const { return _chain != nullptr; }
    /// Turned on by `Play` and `Show` alone.
    bool IsPlaying() const;

    /// From the first gesture.
    void Play();
    /// Gives the finger back, without completing.
    void Stop();

    // These four throw before the first `Play`.

    /// Plays the present gesture from its start.
    void Show();
    /// Until `Show`; the update callback goes on meanwhile.
    void Hide();
    void Pause();
    /// Completes the present gesture at once.
    void NextStep();

    /// After the last pass. A hint of a single gesture merely stops.
    FingerTutorial& OnComplete(const Action& callback) &;
    /// In every frame of every gesture. The callback given last is also called while hidden.
    FingerTutorial& OnUpdate(const Action& callback) &;
    /// The passes to play, at least one. They are used up: `Play` does not restore them.
    FingerTutorial& SetLoops(int loops) &;

    FingerTutorial OnComplete(const Action& callback) && { return std::move(OnComplete(callback)); }
    FingerTutorial OnUpdate(const Action& callback) && { return std::move(OnUpdate(callback)); }
    FingerTutorial SetLoops(int loops) && { return std::move(SetLoops(loops)); }

    [[deprecated("Keeps nothing: listen to the gestures")]] FingerTutorial& OnStepComplete(const Action&) & {
        return *this;
    }

private:
    friend class FingerManager;

    Ref<GestureChain> Chain() const;

    std::unique_ptr<GestureChain> _chain;
};

} // namespace MOX_Tutorials
