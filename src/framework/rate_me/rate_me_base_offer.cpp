/*
 * Ties the rate-me dialogue to scene changes as a scene offer. CanBeShown combines the limits of
 * RateMeModule, the rules of the base offer and the game's own conditions. OnShow claims the
 * dialogue state, listens for the closing and opens the dialogue; OnDialogueClosed then completes
 * the offer. A separate part adds a line about the game's offer to the hidden menu.
 */
#include "framework/rate_me/rate_me_base_offer.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "device/device.h"
#include "engine/core/log.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/rate_me/rate_me_module.h"
#include "framework/scenes/scene_loader_base.h"

namespace RateMePlugin {

using MOX::OfferReply;
using MOX::SceneManagement::InitializeSceneOfferAttribute;
using MOX::SceneManagement::SceneLoaderBase;

namespace {

/// The game's own rate-me offer, made afresh from the loader's marked offers; null when the game has none.
std::shared_ptr<RataMeBaseOffer> ConcreteOffer() {
    // Marked offers are made one after another until one is of this type; the others are dropped
    // again at once.
    for (const auto make : InitializeSceneOfferAttribute::Marked())
        if (auto offer = std::dynamic_pointer_cast<RataMeBaseOffer>(make())) return offer;
    return nullptr;
}

} // namespace

bool RataMeBaseOffer::IsEmpty() {
    // On a platform that is neither mobile nor the editor the offer counts as empty, whatever
    // scenes it lists.
    if (!device::Device::IsMobile() && !device::Device::IsEditor()) return true;
    return SceneOfferBase::IsEmpty();
}

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
    if (!RateMeModule::IsValidEvaluation()) {
        Log::Warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
        return false;
    }
    // The checks stop at the first refusal, so the game's own conditions are asked only when the
    // base offer agrees.
    return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
           IsCanBeShown(current_scene);
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    // The offer keeps its own interval, so the module's quiet time does not apply here.
    if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return OfferReply::Skipped;
    // The handler is added only once the state has been granted, so a skipped offer leaves none
    // behind, and before the dialogue opens, so that its closing cannot be missed.
    RateMeModule::OnCloseDialogue() += {this, &RataMeBaseOffer::OnDialogueClosed};
    OnShowDialog(current_scene, target_scene());
    return SceneOfferBase::OnShow(current_scene);
}

#pragma clang diagnostic pop

void RataMeBaseOffer::OnDialogueClosed(bool /*positive*/) {
    // OnShow adds the handler each time, so it has to be removed here; otherwise a second dialogue
    // would complete the offer twice.
    RateMeModule::OnCloseDialogue() -= {this, &RataMeBaseOffer::OnDialogueClosed};
    OnComplete();
}

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& builder) {
    builder += "Rate Me ";
    const auto offer = ConcreteOffer();
    if (!offer) {
        builder += "is <b>not defined!</b>";
    } else if (offer->IsEmpty()) {
        builder += "is <b>disabled!</b>";
    } else {
        builder += "after: <b>";
        for (const std::string& scene : offer->ScenesList()) builder += scene + " ";
        builder += "</b>scenes. ";
        const float interval = offer->Interval(SceneLoaderBase::GetCurrentSceneName());
        // The largest float stands for an offer with no repeat, which is why it is put in words.
        // Other intervals lose their fraction without rounding: 90.7 counts as 90 seconds.
        if (interval == std::numeric_limits<float>::max())
            builder += "<b>Once per session</b>";
        else
            builder += fmt::format("With interval: <b>{}</b> sec", std::trunc(interval));
    }
    builder += "\n";
}

void RataMeBaseOffer::Register() {
    using namespace MOX::Utility;
    static bool marked = false;
    // The exchange sets the flag and returns its old value, so a repeated call ends here and the
    // menu gets the line just once.
    if (std::exchange(marked, true)) return;
    HiddenMenuExtensions::Mark({HiddenMenuExtension::BuildInfo, 0}, "RateMePlugin.RataMeBaseOffer",
                               "AddRateMeInfoToHiddenMenu", BuildInfoExtension(&AddRateMeInfoToHiddenMenu));
}

} // namespace RateMePlugin
