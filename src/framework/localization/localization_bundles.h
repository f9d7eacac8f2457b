#pragma once

#include "framework/bundles/managed_bundle.h"
#include "framework/localization/localization_storage.h"

namespace MOX::Localization {

/// The storage whose sounds come in content bundles: one bundle a language, and one of no language. While a language
/// downloads, the voices of the one before go on playing.
class LocalizationBundles : public LocalizationStorage, public std::enable_shared_from_this<LocalizationBundles> {
public:
    /// Takes a bundle's clips a few at a time, so that no frame waits long for them.
    class LoadAudioAsync {
    public:
        LoadAudioAsync(bool localized, std::weak_ptr<LocalizationBundles> handler)
            : localized(localized), handler(std::move(handler)) {}

        void Load(const BundleRef& bundle);

        bool localized;
        std::weak_ptr<LocalizationBundles> handler;

    private:
        static Routine TakeClips(BundleRef bundle, bool localized, std::weak_ptr<LocalizationBundles> handler);
    };

    /// Asks for the main manifest; call once the storage is shared.
    void Start();

    void InitLanguage() override {}
    void InitLanguage(Language required) override;
    Language GetLoadedLang() const override;
    bool IsLanguageReady() const override { return target_lang == loaded_lang && loaded_lang != Language::None; }

    void InitMainManifest(const BundleManifest* manifest);
    void InitLanguage(BundleRef bundle);
    void InitNonLanguage(BundleRef bundle);
    void LanguageBundleFreeMemory();
    void BufferClips(const std::vector<Ref<SoundClip>>& clips, bool localized);
    static std::string GetLangBundlePath(Language lang);

    Language target_lang = Language::None;
    SafeEvent<Handler<Language>> OnTargetChanged;
};

/// The start-up hook that installs the downloadable storage when content is downloaded.
class LocalizationBundlesStorage {
public:
    static void Init();
};

} // namespace MOX::Localization
