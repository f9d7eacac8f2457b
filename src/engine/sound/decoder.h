#pragma once

#include <memory>
#include <span>

#include <sndfile.h>

#include "engine/sound/ogg_file.h"

namespace engine {

/// Reads a file piece by piece, always as pairs of a left and a right sample. A damaged file is marked as such,
/// and ends early.
class Decoder {
public:
    Decoder(std::shared_ptr<OggFile> file, std::int64_t firstSample, bool loop);
    Decoder(const Decoder&) = delete;
    ~Decoder();

    /// The part of `stereo` that was filled: less than all only at the end.
    std::span<float> Read(std::span<float> stereo);

private:
    SNDFILE* OpenMemory(SF_INFO& info);
    void Seek(std::int64_t sample);
    std::size_t ReadOn(std::span<float> stereo);
    void GiveUp();

    const std::shared_ptr<OggFile> _file;
    const bool _loop;
    SNDFILE* _stream = nullptr;
    std::int64_t _sample = 0;
    /// How far the library has read a file in memory.
    sf_count_t _byte = 0;
};

} // namespace engine
