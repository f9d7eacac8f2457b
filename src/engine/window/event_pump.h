#pragma once

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {

/// Hands what happens to a window on to `Input`, `Screen` and `Runtime`. Private to this folder.
class EventPump {
public:
    explicit EventPump(SDL_Window* window);
    EventPump(const EventPump&) = delete;
    ~EventPump();

    /// Takes all the events that are waiting.
    void Poll();

private:
    void Take(const SDL_Event& event);
    void TakeWindowEvent(const SDL_WindowEvent& event);
    void TakeButton(const SDL_MouseButtonEvent& event) const;
    void TakeKey(const SDL_KeyboardEvent& event);
    void TakeGravity(const SDL_SensorEvent& event) const;
    void Measure();
    void FeedMouse(FingerInput::Kind kind, int x, int y) const;
    void FollowSleepTimeout() const;

    SDL_Window* _window;
    SDL_Sensor* _accelerometer = nullptr;
    /// In the desktop's own units, which on a dense display are larger than pixels.
    glm::ivec2 _size{1};
    /// The arrow keys that are held, a bit for each.
    unsigned _arrows = 0;
    Uint64 _lastInputMilliseconds = 0;
};

} // namespace engine
