#pragma once

#include <list>
#include <span>

#include <AL/alc.h>

#include "engine/sound/voice.h"

namespace engine {

/// An open output with its voices. There is one at a time, and one thread uses it.
class Mixer {
public:
    /// Before a mixer is opened, on the main thread: keeps the sound libraries off standard error.
    static void SilenceLibraries();
    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> OpenDevice();
    /// One that mixes only when `Render` asks. Null when the library has none.
    static std::unique_ptr<Mixer> OpenLoopback(int rate);
    ~Mixer();

    /// Starts, steers, feeds and ends voices so that they match the orders.
    void Follow(std::span<const VoiceOrder> orders);
    bool IsIdle() const { return _voices.empty(); }
    void Render(std::span<float> stereo);

private:
    Mixer(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    static std::unique_ptr<Mixer> On(ALCdevice* device, const ALCint* attributes);
    Voice& VoiceFor(const Cue& cue);

    ALCdevice* const _device;
    ALCcontext* const _context;
    std::list<Voice> _voices;
};

} // namespace engine
