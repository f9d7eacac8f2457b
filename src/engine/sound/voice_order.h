#pragma once

#include <memory>

#include "engine/sound/ogg_file.h"

namespace engine {

/// A run of a clip from one place on. A new number asks for a new voice.
struct Cue {
    std::uint64_t number = 0;
    std::shared_ptr<OggFile> file;
    std::int64_t firstSample = 0;
    bool loop = false;

    bool operator==(const Cue&) const = default;
};

/// How one cue is to sound for now. The frame hands the mixer the list of all of them, and needs no answer.
struct VoiceOrder {
    Cue cue;
    float gain = 0;
    /// 0 holds the voice where it is.
    float speed = 0;

    bool operator==(const VoiceOrder&) const = default;
};

} // namespace engine
