#pragma once

#include <map>
#include <string>

#include "engine/sound/sound_clip.h"
#include "framework/core/safe_event.h"
#include "framework/localization/language.h"

namespace MOX::Localization {

/// Holds the clips that are played by name, and owns the notion of the loaded language.
class LocalizationStorage : public Tracked {
public:
    /// By lower-case clip name.
    using SoundSet = std::map<std::string, Ref<SoundClip>>;

    static SafeEvent<Handler<Language>>& OnLanguageLoaded();

    /// Loads the language to start with.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language lang) = 0;
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }

    virtual bool TryGetSoundLang(std::string_view name, Ref<SoundClip>& clip) const;
    /// An empty set answers true, with no clip: what has yet to arrive is not missing.
    virtual bool TryGetSoundNonLang(std::string_view name, Ref<SoundClip>& clip) const;
    /// Of two clips with one name the first stays, and the second is reported.
    static void AddSound(const Ref<SoundClip>& clip, SoundSet& set);

    SoundSet language_sounds, nonlanguage_sounds;

protected:
    /// The sounds of `lang` are in: asks for its texts, perhaps stores it as the choice, and announces it.
    void SetReadyLanguage(Language lang, bool save);

    Language loaded_lang = Language::None;
};

} // namespace MOX::Localization
