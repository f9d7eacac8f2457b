#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The player's ears: what is set here holds for every sound of the application. As a component it marks the camera
/// that listens; sounds have no place, so the mix is the same wherever it sits, and without one.
class SoundListener : public Component {
public:
    /// The master volume.
    static float Volume() { return _volume; }
    static void SetVolume(float volume) { _volume = volume; }

    /// Holds every source where it is, except those that ignore it. A source that is held still counts as playing.
    static bool IsPaused() { return _paused; }
    static void SetPaused(bool paused) { _paused = paused; }

private:
    static inline float _volume = 1;
    static inline bool _paused = false;
};

} // namespace engine
