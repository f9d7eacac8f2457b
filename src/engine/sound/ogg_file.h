#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct SoundFormat {
    int channels = 1;
    /// Samples a second, and samples in all; both of one channel.
    int rate = 1;
    std::int64_t samples = 0;
};

/// An Ogg Vorbis file of one or two channels, on disk or in memory. A clip shares it with the thread that decodes.
struct OggFile {
    /// Empty when `bytes` holds the file.
    std::string path;
    std::string bytes;
    SoundFormat format;
    /// Set by whoever meets damage while decoding.
    std::atomic<bool> damaged = false;

    /// Looks at the first and the last page only. Throws `std::runtime_error` unless both are whole.
    SoundFormat ReadFormat() const;
};

/// Looks at every page. Throws `std::runtime_error` unless the bytes are a sound that can be played to its end.
void CheckOgg(std::string_view bytes);

} // namespace engine
