#pragma once

#include <memory>

#include "engine/input/pointer_events.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/bundles/managed_bundle.h"
#include "framework/localization/lang_widgets.h"
#include "framework/localization/localization_bundles.h"

namespace MOX {

/// A widget that only makes sense with content bundles; without them it takes itself away.
class BundleBehaviour : public Component {
public:
    void WhenCreated() override;
    virtual void Init() = 0;
};

/// Shows how far one bundle has come, as an image's fill and a whole percentage.
class BundleLoadingProgress : public BundleBehaviour {
public:
    /// Into the bundle settings' list.
    int bundle = 0;
    Ref<Image> progress;
    Ref<Text> percent;
    std::shared_ptr<ManagedBundle> managedBundle;
    float lastValue = 0;

    void Describe(Fields& fields) override;
    void Init() override;
    void Update() override;
    virtual void OnDone() {}
};

/// Greys the language button while the chosen language's voices download, and shows that language's icon filling.
class LanguageBundleProgress : public BundleLoadingProgress {
public:
    Ref<Localization::LangButton> langButton;

    void Init() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnTargetChanged(Language target);
    void OnDone() override;

private:
    std::weak_ptr<Localization::LocalizationBundles> _storage;
};

/// Shows a sprite that comes in a bundle, and for a bundle of a language, that of the current one.
class ImageFromBundle : public BundleBehaviour {
public:
    std::string sprite_name;
    int bundle = 0;

    void Describe(Fields& fields) override;
    void Init() override {}
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Refresh(Language lang);

private:
    std::shared_ptr<ManagedBundle> Entry() const;
    /// The language is reported loaded before its entry holds the new bundle, so the picture is taken again then.
    void OnBundleArrived(BundleRef /*bundle*/) { Refresh(Language::None); }

    std::weak_ptr<ManagedBundle> _heard;
};

/// Fetches the bundles anew, once.
class UpdateAssetBundlesButton : public BundleBehaviour, public ClickListener {
public:
    bool valid = false;

    void Init() override { valid = true; }
    void WhenClicked(const PointerEvent& event) override { OnPointerClick(event); }
    void OnPointerClick(const PointerEvent& event);
};

} // namespace MOX
