#pragma once

#include "framework/localization/localization_storage.h"

namespace MOX::Localization {

/// The storage of the sounds that ship inside the app. A language is ready at once, and no clip's file is touched.
class LocalizationResources : public LocalizationStorage {
public:
    static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";
    static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";

    LocalizationResources();

    void InitLanguage() override;
    /// One that is not offered is refused, and the loaded one is announced again.
    void InitLanguage(Language lang) override;

private:
    static SoundSet LoadFolder(std::string_view folder);
};

/// The start-up hook that installs the packaged storage, unless content is downloaded.
class InitLocalization {
public:
    static void Init();
};

} // namespace MOX::Localization
