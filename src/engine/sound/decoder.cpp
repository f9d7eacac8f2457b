/*
 * Streams an Ogg file through libsndfile as interleaved stereo floats. `Read` calls `ReadOn` until
 * the span is full, and goes back to the start with `Seek` when the sound loops. `_sample` is the
 * place of the next read, counted per channel. Failures end in `GiveUp`, which closes the stream,
 * and the null `_stream` then stops the loops in `Read` and `Seek`.
 */
#include "engine/sound/decoder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/sound/sound_statistics.h"

namespace engine {
namespace {

/// With the block size that encoders use.
constexpr std::int64_t kMostSamplesInPage = 256 * 1024;

/// In place, from the back.
void SpreadMono(std::span<float> stereo) {
    // Each value is read at or before the place that is written, so going backwards loses none: a,
    // b becomes a, a, b, b.
    for (std::size_t i = stereo.size(); i-- > 0;) stereo[i] = stereo[i / 2];
}

Decoder& Of(void* decoder) { return *static_cast<Decoder*>(decoder); }

} // namespace

Decoder::Decoder(std::shared_ptr<OggFile> file, std::int64_t firstSample, bool loop)
    : _file(std::move(file)), _loop(loop) {
    // A sound without samples gets no stream. With one, a looping `Read` would seek to 0 for ever.
    if (_file->format.samples == 0) return;
    SF_INFO info{};
    _stream = _file->path.empty() ? OpenMemory(info) : sf_open(_file->path.c_str(), SFM_READ, &info);
    // `ReadOn` fits its reads to the channel count in `format`, so a stream with another count
    // could write past the span.
    if (!_stream || info.channels != _file->format.channels)
        GiveUp();
    else if (firstSample > 0)
        Seek(firstSample);
}

Decoder::~Decoder() {
    if (_stream) sf_close(_stream);
}

SNDFILE* Decoder::OpenMemory(SF_INFO& info) {
    SF_VIRTUAL_IO memory{};
    memory.get_filelen = [](void* self) -> sf_count_t { return std::ssize(Of(self)._file->bytes); };
    memory.tell = [](void* self) { return Of(self)._byte; };
    memory.seek = [](sf_count_t offset, int from, void* self) {
        const sf_count_t size = std::ssize(Of(self)._file->bytes);
        offset += from == SEEK_END ? size : from == SEEK_CUR ? Of(self)._byte : 0;
        return Of(self)._byte = std::clamp(offset, sf_count_t(0), size);
    };
    memory.read = [](void* to, sf_count_t wanted, void* self) {
        // `copy` throws when it starts beyond the end, which the clamp in `seek` rules out; at the
        // end it gives 0.
        const auto count = sf_count_t(Of(self)._file->bytes.copy(static_cast<char*>(to), wanted, Of(self)._byte));
        Of(self)._byte += count;
        return count;
    };
    return sf_open_virtual(&memory, SFM_READ, &info, this);
}

std::span<float> Decoder::Read(std::span<float> stereo) {
    std::size_t filled = 0;
    while (_stream && filled < stereo.size()) {
        if (_sample < _file->format.samples)
            filled += ReadOn(stereo.subspan(filled));
        else if (_loop)
            Seek(0);
        else
            break;
    }
    return stereo.first(filled);
}

// With 1,000,000 samples the last 262,144 start at 737,856. A seek to 900,000 lands there and
// decodes 162,144 more, while a seek to 500,000 goes straight to its place.
void Decoder::Seek(std::int64_t sample) {
    // The library misses places in the last page, so the way there is decoded.
    _sample = std::clamp<std::int64_t>(_file->format.samples - kMostSamplesInPage, 0, sample);
    if (sf_seek(_stream, _sample, SEEK_SET) != _sample) GiveUp();
    std::array<float, 2048> skipped;
    while (_stream && _sample < sample)
        ReadOn(std::span(skipped).first(std::min(skipped.size(), std::size_t(2 * (sample - _sample)))));
}

std::size_t Decoder::ReadOn(std::span<float> stereo) {
    const sf_count_t wanted = std::min<sf_count_t>(std::ssize(stereo) / 2, _file->format.samples - _sample);
    const sf_count_t count = std::max<sf_count_t>(sf_readf_float(_stream, stereo.data(), wanted), 0);
    // An error counts as zero samples, and getting none marks the file as damaged.
    if (count == 0) GiveUp();
    _sample += count;
    SoundStatistics::decodedBytes += 2 * count * sizeof(float);
    if (_file->format.channels == 1) SpreadMono(stereo.first(2 * count));
    return 2 * count;
}

void Decoder::GiveUp() {
    _file->damaged = true;
    if (_stream) sf_close(std::exchange(_stream, nullptr));
}

} // namespace engine
