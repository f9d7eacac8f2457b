#pragma once

#include <span>

#include "engine/sound/voice_order.h"

namespace engine {

/// Where the mix goes.
class Outlet {
public:
    /// Opens the sound card, decodes and feeds it on a thread of its own, so that it and the frame never wait for
    /// each other. Without a card it never becomes ready.
    static std::unique_ptr<Outlet> Device();
    /// Mixes in step with the frames. Throws when it cannot be opened.
    static std::unique_ptr<Outlet> Loopback(int rate);
    virtual ~Outlet() = default;

    virtual bool IsReady() const = 0;
    /// Whether it plays on between the frames, by a clock of its own.
    virtual bool KeepsOwnTime() const = 0;
    virtual void Post(std::span<const VoiceOrder> orders) = 0;
    /// Lets that much time pass, and answers with its mix where that can be had.
    virtual std::span<const float> Pass(double /*seconds*/) { return {}; }
};

} // namespace engine
