/*
 * Plays one cue through an OpenAL source that is fed from a ring of eight buffers. `Follow` takes
 * back the buffers that have been heard, fills them from the decoder and applies the order's gain
 * and speed. `FadeOut` silences the source and is to be asked again until it returns true.
 */
#include "engine/sound/voice.h"

#include <AL/alext.h>

#include "engine/sound/sound_statistics.h"

namespace engine {

Voice::Voice(const Cue& cue)
    : _cueNumber(cue.number), _rate(cue.file->format.rate), _decoder(cue.file, cue.firstSample, cue.loop) {
    SoundStatistics::heldBytes += kBytes;
    alGenSources(1, &_source);
    alGenBuffers(kBlocks, _blocks.data());
    // Left goes to the left and right to the right, with nothing of a room in between.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    SoundStatistics::heldBytes -= kBytes;
    // The source goes first, since OpenAL refuses to delete buffers that are still queued on one.
    alDeleteSources(1, &_source);
    alDeleteBuffers(kBlocks, _blocks.data());
}

void Voice::Follow(const VoiceOrder& order) {
    if (!_source) return; // more sounds at once than the mixer can take
    const bool playing = Ask(AL_SOURCE_STATE) == AL_PLAYING;
    Refill();
    alSourcef(_source, AL_GAIN, order.gain);
    if (order.speed > 0) alSourcef(_source, AL_PITCH, order.speed);
    if (playing && order.speed == 0) alSourcePause(_source);
    // This also restarts a source that ran dry between two calls, once `Refill` has queued
    // something.
    if (!playing && order.speed > 0 && Ask(AL_BUFFERS_QUEUED) > 0) alSourcePlay(_source);
}

bool Voice::FadeOut() {
    if (Ask(AL_SOURCE_STATE) != AL_PLAYING) return true;
    alSourcef(_source, AL_GAIN, 0);
    const ALint place = Ask(AL_SAMPLE_OFFSET);
    if (!_fadingSince) _fadingSince = place;
    // A place that has moved shows that the mixer has run since the gain went to 0.
    return place != *_fadingSince;
}

ALint Voice::Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

void Voice::Refill() {
    std::array<ALuint, kBlocks> played;
    if (const ALint count = Ask(AL_BUFFERS_PROCESSED)) alSourceUnqueueBuffers(_source, count, played.data());

    std::array<float, 2 * kSamplesInBlock> room;
    for (auto queued = std::size_t(Ask(AL_BUFFERS_QUEUED)); queued < kBlocks; ++queued) {
        const std::span<float> samples = _decoder.Read(room);
        if (samples.empty()) break;
        // Blocks leave the queue in the order they entered, so the next in the ring is free: after
        // eight fills, 8 % 8 is block 0 again.
        const ALuint block = _blocks[_blocksFilled++ % kBlocks];
        alBufferData(block, AL_FORMAT_STEREO_FLOAT32, samples.data(), ALsizei(samples.size_bytes()), _rate);
        alSourceQueueBuffers(_source, 1, &block);
    }
}

} // namespace engine
