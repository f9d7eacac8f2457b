/*
 * Owns an OpenAL device with its context, and keeps a list of voices in step with the orders it is
 * given. `OpenDevice` plays on the default sound card and `OpenLoopback` renders on request; both
 * finish in `On`, which makes the context current. `Follow` matches voices to orders by cue
 * number, fades out voices that have no order and adds those that are missing.
 */
#include "engine/sound/mixer.h"

#include <algorithm>
#include <cstdlib>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

/// ALSA writes a dozen lines about a card that is not there, unless it is given somewhere else to say them.
void SilenceAlsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The library is looked up at run time, so that a machine without it merely skips this. The
    // handle stays open, which keeps the library loaded with its new handler.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    struct Nowhere {
        static void Say(const char*, int, const char*, int, const char*, ...) {}
    };
    if (setHandler) reinterpret_cast<int (*)(ErrorHandler)>(setHandler)(&Nowhere::Say);
}

} // namespace

void Mixer::SilenceLibraries() {
    // What the user has set stays.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    setenv("ALSOFT_DRIVERS", "pipewire,pulse,alsa", 0);
}

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    SilenceAlsa();
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return On(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int rate) {
    // clang-format off
    const ALCint attributes[] = {ALC_FREQUENCY, rate,
                                 ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    // clang-format on
    return On(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over the device: it is closed here if no context can be made, and otherwise by the mixer's
// destructor.
std::unique_ptr<Mixer> Mixer::On(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<Mixer>(new Mixer(device, context));
}

Mixer::~Mixer() {
    // Voices go first, while their context is still current; a context must then be released
    // before it is destroyed, and destroyed before its device is closed.
    _voices.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void Mixer::Follow(std::span<const VoiceOrder> orders) {
    // `FadeOut` is asked only of voices without an order, again at each call, and the voice is
    // dropped once it answers true.
    _voices.remove_if([&](Voice& voice) {
        const auto isForIt = [&](const VoiceOrder& order) { return order.cue.number == voice.CueNumber(); };
        return std::none_of(orders.begin(), orders.end(), isForIt) && voice.FadeOut();
    });
    for (const VoiceOrder& order : orders) VoiceFor(order.cue).Follow(order);
}

Voice& Mixer::VoiceFor(const Cue& cue) {
    for (Voice& voice : _voices)
        if (voice.CueNumber() == cue.number) return voice;
    return _voices.emplace_back(cue);
}

void Mixer::Render(std::span<float> stereo) {
    // The library counts pairs, so 2048 floats are 1024 samples.
    alcRenderSamplesSOFT(_device, stereo.data(), ALCsizei(stereo.size() / 2));
}

} // namespace engine
