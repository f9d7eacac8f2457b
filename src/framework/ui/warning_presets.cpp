/*
 * Builds ready-made notices on top of Show, each worded for the current language from text kept
 * here. A notice is a Show followed by setters chained on the panel it returns. The update notice
 * also routes its accept button into OnAcceptUpdate, which decides between opening the store and
 * closing the panel.
 */
#include "device/device.h"
#include "framework/localization/localization_manager.h"
#include "framework/services/const_settings.h"
#include "framework/ui/warning_panel.h"

// These notices may be needed before any text table has loaded, so they bring their own words.

namespace MOX {
namespace {

constexpr std::pair<Language, std::string_view> kPleaseWait[] = {
    {Language::Arabic, "ارجوك انتظر"},
    {Language::Chinese, "请耐心等待"},
    {Language::French, "S'il vous plaît, attendez"},
    {Language::German, "Warten Sie mal"},
    {Language::Italian, "Attendere prego"},
    {Language::Polish, "Proszę czekać"},
    {Language::Portuguese, "Por favor aguarde"},
    {Language::Russian, "Пожалуйста, подождите"},
    {Language::Spanish, "Por favor espera"},
};

// Searches row by row; a language without a row gets the English sentence after the loop.
std::string PleaseWait() {
    for (const auto& [language, text] : kPleaseWait)
        if (language == LocalizationManager::GetLanguage()) return std::string(text);
    return "Please wait";
}

std::string RussianOr(const char* russian, const char* english) {
    return LocalizationManager::GetLanguage() == Language::Russian ? russian : english;
}

} // namespace

Ref<WarningPanel> WarningPanel::ShowUpdateApplication() {
    const Ref<WarningPanel> panel = Show(/*layer_above_fade=*/true);
    // The panel stays open on accept because OnAcceptUpdate settles that itself: on Android it
    // opens the store and leaves the notice up, elsewhere it calls HideMessage.
    return panel->SetMessage(RussianOr("Пожалуйста, обновите игру!", "Please update!"))
        ->SetTitle(RussianOr("Вышло важное обновление!", "Update is available!"))
        ->OnAccept({panel, &WarningPanel::OnAcceptUpdate}, /*close_on_accept=*/false);
}

Ref<WarningPanel> WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // Both arguments are ignored here, and setters chained by the caller then change the panel
    // that was already up.
    if (agent) return agent;
    return Show(RussianOr("Ой, что-то сломалось. Пожалуйста, повторите попытку позже.",
                          "Oh, something broken. Please try again later."),
                layer_above_fade, isOrderedView);
}

Ref<WarningPanel> WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    // externalLink is handed on as Show's isOrderedView.
    return Show(PleaseWait(), layer_above_fade, externalLink)
        ->SetEndlessProgress()
        ->OnFadeClick(nullptr, /*close_on_click=*/true);
}

void WarningPanel::OnAcceptUpdate() {
    if (device::Device::GetPlatform() == device::Platform::Android)
        device::Device::OpenUrl(ConstSettings::GetApplicationMarketURL());
    else
        HideMessage();
}

} // namespace MOX
