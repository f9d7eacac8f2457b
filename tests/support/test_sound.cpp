/*
 * Writes sine tones as Ogg Vorbis files, gathers the engine's mix while stepping it, and measures
 * the loudness and pitch of what was gathered. The measures rely on the shape of the tones:
 * Loudness divides by the peak that MakeTone writes with, and Hertz counts the waves of a single
 * sine.
 */
#include "support/test_sound.h"

#include <cmath>
#include <numbers>

#include <sndfile.h>

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/runtime/runtime.h"
#include "engine/sound/sound_output.h"
#include "engine/storage/folders.h"

using namespace engine;

std::string MakeTone(double seconds, double hertz, int channels, int rate) {
    // Each call writes over this same file, so callers get its bytes and not its path.
    const std::string path = Folders::Current().cache + "/tone.ogg";
    SF_INFO format{.samplerate = rate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    std::vector<float> moment(channels);
    for (long i = 0, count = std::lround(seconds * rate); i < count; ++i) {
        moment[0] = kTonePeak * float(std::sin(2 * std::numbers::pi * hertz * double(i) / rate));
        sf_writef_float(file, moment.data(), 1);
    }
    // Closing writes out the end of the stream, so the file must not be read before.
    sf_close(file);
    return ReadFile(path);
}

void AddTone(const std::string& path, double seconds, double hertz) {
    const std::string file = Folders::Current().cache + "/" + path + ".ogg";
    WriteFile(file, MakeTone(seconds, hertz));
    Resources::Add({path, "sound", file, {}});
}

std::vector<float> Listen(double seconds, int channel) {
    constexpr double kFrame = 1.0 / 60;
    if (!SoundOutput::IsOpen()) SoundOutput::OpenLoopback();
    std::vector<float> samples;
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        Runtime::Step(kFrame);
        const std::span<const float> mix = SoundOutput::Mix();
        // The two channels alternate in the mix, so steps of 2 stay on the chosen one, 0 or 1.
        for (std::size_t i = channel; i < mix.size(); i += 2) samples.push_back(mix[i]);
    }
    return samples;
}

float Loudness(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // The mean square of a sine is half its peak squared. A peak of 0.25 has a mean of 0.03125;
    // twice that has the root 0.25, and divided by 0.5 it gives 0.5.
    return float(std::sqrt(2 * energy / double(samples.size()))) / kTonePeak;
}

float Hertz(std::span<const float> samples) {
    int rises = 0;
    // A wave rises through zero once, so 60 rises in a fifth of a second make 300 Hz.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return float(rises) * SoundOutput::kLoopbackRate / float(samples.size());
}
