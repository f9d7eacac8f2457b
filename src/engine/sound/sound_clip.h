#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/sound/ogg_file.h"

namespace engine {

/// A sound that sources play. Its file is first touched when its length is asked for, and decoded only while it is
/// heard. One that is missing or damaged logs an error, once, and is silent.
class SoundClip : public Asset {
public:
    /// Both take Ogg Vorbis.
    static Ref<SoundClip> FromFile(std::string name, std::string path);
    static Ref<SoundClip> FromBytes(std::string name, std::string bytes);
    /// Lets the resources of the kind "sound" be loaded.
    static void RegisterKind();

    /// In seconds; 0 when it cannot be read.
    float Length();
    const SoundFormat& Format() { return File()->format; }

private:
    friend class SoundSource;
    friend class SoundOutput;

    const std::shared_ptr<OggFile>& File();
    /// Decoding runs on a thread that may not log, so the frame asks for its findings.
    void ReportDamage();

    std::shared_ptr<OggFile> _file = std::make_shared<OggFile>();
    bool _formatRead = false, _damageReported = false;
};

} // namespace engine
