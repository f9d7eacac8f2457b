/*
 * Wraps an Ogg file as an asset whose format is read when `File` is first called. That attempt is
 * made only once, so a bad file is logged a single time and then keeps the default format, which
 * has no samples.
 */
#include "engine/sound/sound_clip.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace engine {

Ref<SoundClip> SoundClip::FromFile(std::string name, std::string path) {
    const Ref<SoundClip> clip = FromBytes(std::move(name), {});
    clip->_file->path = std::move(path);
    return clip;
}

Ref<SoundClip> SoundClip::FromBytes(std::string name, std::string bytes) {
    const Ref<SoundClip> clip = Create<SoundClip>();
    clip->SetName(std::move(name));
    clip->_file->bytes = std::move(bytes);
    return clip;
}

void SoundClip::RegisterKind() {
    Resources::RegisterKind("sound", [](const Resource& resource, const Resources::Publish& publish) {
        publish(FromFile(std::string(resource.Name()), resource.file));
    });
}

// An unread format has 0 samples at a rate of 1, so this gives 0 and never divides by zero.
float SoundClip::Length() { return float(double(Format().samples) / Format().rate); }

const std::shared_ptr<OggFile>& SoundClip::File() {
    if (std::exchange(_formatRead, true)) return _file;
    try {
        _file->format = _file->ReadFormat();
    } catch (const std::runtime_error& problem) {
        Log::Error(fmt::format("The sound \"{}\" is damaged: {}", Name(), problem.what()));
    }
    return _file;
}

void SoundClip::ReportDamage() {
    // Damage is tested first, so that the flag is used up only when there is something to report.
    if (_file->damaged && !std::exchange(_damageReported, true))
        Log::Error(fmt::format("The sound \"{}\" is damaged: it cannot be decoded to its end", Name()));
}

} // namespace engine
