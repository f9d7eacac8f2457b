/*
 * Holds a loading routine back until the network may be used. ToWait turns the object into a Wait
 * that calls Step until it returns false, and Step decides each time whether to end, stay silent
 * or show a panel. ShowNotice and CloseNotice keep _dialogVisible and panel in step. The Wi-Fi
 * choice is static, so an answer given in one wait counts for the others.
 */
#include "framework/bundles/network_wait.h"

#include "engine/net/network.h"
#include "framework/localization/languages.h"

namespace MOX {
namespace {

bool IsRussian() { return Languages::GetLanguage() == Language::Russian; }

std::string Text(std::string_view russian, std::string_view other) {
    return std::string(IsRussian() ? russian : other);
}

} // namespace

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
    return Text("Ожидание сетевого подключения", "Waiting for network connection");
}

bool WaitAllowInternet::Step() {
    const Reachability now = Network::Current().reachability;
    if (now == Reachability::WiFi || (now == Reachability::Mobile && !isUseWiFiOnly)) {
        CloseNotice();
        return false;
    }
    if (IsStillWaitReachable && !IsStillWaitReachable()) {
        CloseNotice();
        return false;
    }
    // The first step ends here unless the wait is already over, since kUnknown differs from the
    // reading. A notice therefore appears at the second step with the same reading at the
    // earliest.
    if (std::uint8_t(now) != _currentReachability) {
        _currentReachability = std::uint8_t(now);
        CloseNotice();
        return true;
    }
    if (isDisplayDialog && !isDisplayDialog()) {
        CloseNotice();
        return true;
    }
    if (!_dialogVisible) ShowNotice(now == Reachability::Mobile);
    return true;
}

Wait WaitAllowInternet::ToWait() {
    // Needs an object owned by a shared_ptr; the captured copy keeps it alive while the routine
    // waits.
    return Until([wait = shared_from_this()] { return !wait->Step(); });
}

void WaitAllowInternet::CloseNotice() {
    if (!_dialogVisible) return;
    if (panel) panel->HideMessage();
    panel = nullptr;
    _dialogVisible = false;
}

void WaitAllowInternet::ShowNotice(bool onMobileData) {
    _dialogVisible = true;
    if (!onMobileData) {
        panel = WarningPanel::Show(LangTextWaitNetworcConnection(), true, true);
        if (panel) panel->SetEndlessProgress(true);
        return;
    }
    panel = WarningPanel::Show(Text("Рекомендуется использовать только сеть WiFi", "Recommended to use WiFi only"),
                               true, true);
    if (!panel) return;
    panel->SetToggle(Text("Использовать WiFi сеть", "Using WiFi only"), nullptr, true);
    // A copy, because CloseNotice empties the member.
    const Ref<WarningPanel> shown = panel;
    panel->OnAccept([shown] {
        bool wifiOnly = true;
        if (shown && shown->TryGetToggleValue(wifiOnly)) isUseWiFiOnly = wifiOnly;
    });
    panel->OnCancel([] { isUseWiFiOnly = false; });
}

} // namespace MOX
