#pragma once

#include <array>
#include <optional>

#include <AL/al.h>

#include "engine/sound/decoder.h"
#include "engine/sound/voice_order.h"

namespace engine {

/// One cue in the mix, decoded a little ahead of what is heard.
class Voice {
public:
    explicit Voice(const Cue& cue);
    ~Voice();

    std::uint64_t CueNumber() const { return _cueNumber; }
    void Follow(const VoiceOrder& order);
    /// A wave that is cut off clicks, so the mixer gets one turn to bring it down. True once it has had that.
    bool FadeOut();

private:
    static constexpr std::size_t kBlocks = 8, kSamplesInBlock = 4096;
    static constexpr std::size_t kBytes = kBlocks * kSamplesInBlock * 2 * sizeof(float);

    ALint Ask(ALenum property) const;
    void Refill();

    const std::uint64_t _cueNumber;
    const int _rate;
    Decoder _decoder;
    ALuint _source = 0;
    std::array<ALuint, kBlocks> _blocks{};
    std::size_t _blocksFilled = 0;
    std::optional<ALint> _fadingSince;
};

} // namespace engine
