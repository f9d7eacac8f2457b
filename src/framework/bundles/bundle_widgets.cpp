/*
 * Connects bundle loading to the interface: progress displays, a language button, images and an
 * update button. Each widget starts in `Init`, which the base class calls on creation if bundles
 * are allowed. Progress is polled in every `Update`, while language changes and newly arrived
 * bundles come in as events that the widgets subscribe to and later leave.
 */
#include "framework/bundles/bundle_widgets.h"

#include <fmt/core.h>

#include "framework/bundles/bundles_manager.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace MOX {
namespace {

constexpr Color kWaitingTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

void BundleBehaviour::WhenCreated() {
    if (MOXSettings::AllowedAssetBundles())
        Init();
    else
        Destroy(Ref<Object>(this));
}

void BundleLoadingProgress::Describe(Fields& fields) {
    fields("bundle", bundle)("progress", progress)("percent", percent);
}

void BundleLoadingProgress::Init() { managedBundle = BundlesManager::GetBundle(bundle); }

// Redraws only when the value changes, so `OnDone` is queued once for each time 1 is reached. A
// progress of 0.426 shows as "42%", since the fraction is cut off, and 1 blanks the text. Without
// a bundle the value stays 0.
void BundleLoadingProgress::Update() {
    const float v = managedBundle ? managedBundle->progress() : 0;
    if (v == lastValue) return;
    if (progress) progress->SetFillAmount(v);
    if (percent) percent->text = v == 1 ? " " : fmt::format("{}%", int(v * 100));
    if (v == 1) NextFrameCall::Add({this, &BundleLoadingProgress::OnDone});
    lastValue = v;
}

void LanguageBundleProgress::Init() {
    BundleLoadingProgress::Init();
    langButton = GetComponent<Localization::LangButton>();
    // The button's own image is not the one to hide: the first one below it is.
    if (!progress)
        for (const Ref<Image>& image : Self()->GetComponentsInChildren<Image>(Inactive::Include))
            if (image->Self() != Self()) {
                progress = image;
                break;
            }
    // Hidden until a language is chosen; `OnTargetChanged` shows it and `OnDone` hides it again.
    if (progress) progress->Self()->SetActive(false);
    if (!percent) percent = Self()->GetComponentInChildren<Text>(Inactive::Include);
}

// With any other kind of storage there is no download to follow, so nothing is subscribed.
void LanguageBundleProgress::WhenStarted() {
    const auto storage = std::dynamic_pointer_cast<Localization::LocalizationBundles>(LocalizationManager::storage());
    if (!storage) return;
    _storage = storage;
    storage->OnTargetChanged += {this, &LanguageBundleProgress::OnTargetChanged};
}

void LanguageBundleProgress::WhenDestroyed() {
    // The storage may be gone before the widget; then there is nothing to leave.
    if (const auto storage = _storage.lock())
        storage->OnTargetChanged -= {this, &LanguageBundleProgress::OnTargetChanged};
}

void LanguageBundleProgress::OnTargetChanged(Language target) {
    if (langButton && langButton->GetButtonImage()) langButton->GetButtonImage()->color = kWaitingTint;
    if (progress) {
        progress->Self()->SetActive(true);
        if (langButton) progress->sprite = langButton->GetLangSprite(target);
    }
    SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
    if (langButton && langButton->GetButtonImage()) langButton->GetButtonImage()->color = kWhite;
    if (progress) {
        progress->sprite = nullptr;
        progress->Self()->SetActive(false);
    }
}

void ImageFromBundle::Describe(Fields& fields) { fields("sprite_name", sprite_name)("bundle", bundle); }

std::shared_ptr<ManagedBundle> ImageFromBundle::Entry() const { return BundlesManager::GetBundle(bundle); }

void ImageFromBundle::WhenEnabled() {
    // The picture is taken at once, for a bundle that is already there. Only localized bundles
    // need the subscriptions that follow.
    Refresh(Languages::GetLanguage());
    const auto entry = Entry();
    if (!entry || !entry->localized) return;
    LocalizationManager::OnLanguageLoaded() += {this, &ImageFromBundle::Refresh};
    entry->OnEachLoad({this, &ImageFromBundle::OnBundleArrived});
    // Remembers the entry actually subscribed to, so `WhenDisabled` leaves that one even if
    // `bundle` has changed since.
    _heard = entry;
}

void ImageFromBundle::WhenDisabled() {
    LocalizationManager::OnLanguageLoaded() -= {this, &ImageFromBundle::Refresh};
    if (const auto entry = _heard.lock()) entry->eachLoad -= {this, &ImageFromBundle::OnBundleArrived};
    _heard.reset();
}

void ImageFromBundle::Refresh(Language /*lang*/) {
    const auto entry = Entry();
    Ref<Sprite> sprite;
    // When the sprite can't be loaded, the image keeps what it shows.
    if (entry && entry->TryLoadAsset(sprite_name, sprite)) GetComponent<Image>()->sprite = sprite;
}

void UpdateAssetBundlesButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (!valid) return;
    // Cleared before the update starts, so further clicks do nothing.
    valid = false;
    BundlesManager::UpdateAndReloadAllBundles();
}

} // namespace MOX
