#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/sound/voice_order.h"

namespace engine {

class SoundSource;

/// Moves the playing sources on, and makes them heard. Until an output is opened they run all the same, but nothing
/// is decoded or mixed. What is playing when an output opens is heard from where it is.
class SoundOutput {
public:
    static constexpr int kLoopbackRate = 44'100;

    /// Plays through the sound card. Returns at once; without a card the game stays silent.
    static void OpenDevice();
    /// From now on every frame mixes the time that it covers, for `Mix`.
    static void OpenLoopback();
    /// Whether an output has finished opening.
    static bool IsOpen();
    /// The loopback's sound of the last frame: a left and a right sample in turn.
    static std::span<const float> Mix();

    /// The names of the clips that are playing, muted or not, but for those that stand still. Oldest source first.
    static std::vector<std::string> PlayingClips();

    /// For the frame loop: at its start, the time since the last.
    static void Advance(double realSeconds);
    /// For the frame loop: lets the output know what the frame has changed.
    static void Flush();
    /// For the runtime: holds every sound while the application is in the background.
    static void SetSuspended(bool suspended);
    static void Close();

private:
    friend class SoundSource;
    static void Add(SoundSource& source);
    /// Adds what the source asks of the outlet to the orders of this frame.
    static void Order(SoundSource& source, std::vector<VoiceOrder>& orders, std::uint64_t lastPosted);
    static void Advance(SoundSource& source, double seconds);
};

} // namespace engine
