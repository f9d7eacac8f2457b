// The scene loader's offers, and the rules by which it asks them.

#include "engine/core/lasting.h"
#include "framework/core/ads_interop.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"

namespace MOX::SceneManagement {

namespace {

using Offer = std::shared_ptr<ISceneOffer>;
using Offers = SceneLoaderBase::Offers;

constexpr std::string_view kAllSkipped = "All Offers are checked and skipped";

struct State {
    // Unset and empty differ: NeedOffers() builds the list only while it is unset, so one whose
    // offers have all gone is not filled again.
    std::optional<Offers> offers_list;
    /// That of the one ad or dialogue which this switch may show to children.
    int priority = 0;
    std::string suspended_scene;
    std::string previous_scene{SceneLoaderBase::none_scene};
};

State& TheOffers() { return Lasting<State>(); }

// Ascending, while the offers are asked from the back. The sorts are stable, so among equals the
// later one is asked first: A at 40, B at 40 and C at 10, added in that order, are kept as C, A, B
// and asked as B, A, C.
bool SortByPriority(const Offer& x, const Offer& y) { return x->priority() < y->priority(); }

void LogOffer(const ISceneOffer& offer, std::string_view message) {
    if (MOXDebugExtensions::IsEnabled(MOXDebug::SceneLoader))
        LoaderLog::Info(fmt::format("{}{}:{}", message, ShortTypeName(typeid(offer)), offer.OfferScene()));
}

bool Contains(const Offers& list, const Offer& offer) { return std::ranges::find(list, offer) != list.end(); }

/// The first from the highest priority down that `accepts`, which may add and remove offers.
Offer FirstFromTop(const Offers& list, auto accepts) {
    if (list.empty()) LoaderLog::Info("Check Scene Offers skipped, offers not found");
    // Walks a copy, as `accepts` may change the list. Contains() passes over an offer removed
    // meanwhile, and one added meanwhile waits for the next walk.
    for (const Offer& offer : Offers(list.rbegin(), list.rend()))
        if (Contains(list, offer) && accepts(offer)) return offer;
    return nullptr;
}

/// An invalid offer is dropped from the list.
bool StaysListed(const Offer& offer) {
    if (offer->IsValid()) return true;
    LogOffer(*offer, "Check Scene Offers removed invalid: ");
    std::erase(*TheOffers().offers_list, offer);
    return false;
}

// For a children audience CanBeShown() is not consulted here: an ad or dialogue must have the
// priority that GetFadeType() stored, so that what appears matches the fade already chosen.
bool IsAsked(ISceneOffer& offer, const std::string& current_scene, const std::string& target_scene) {
    if (!offer.type()) return true;
    if (!AdsInterop::isChildrenAudience() && offer.CanBeShown(current_scene, target_scene)) return true;
    return offer.priority() == TheOffers().priority;
}

// The offer is null when all have skipped, so the last branch must not touch it.
void LogReply(const Offer& offer, OfferReply reply) {
    if (reply == OfferReply::ShownNoAds)
        LogOffer(*offer, fmt::format("Scene Offer redirect to {}: ", SceneLoaderBase::GetTargetSceneName()));
    else if (reply == OfferReply::ShowWithAds)
        LogOffer(*offer, "Scene Offer Shown with Ads: ");
    else
        LoaderLog::Info(kAllSkipped);
}

} // namespace

void SceneLoaderBase::InitializeSceneOffers() {
    // The list is set before the makers run, so one that calls AddOffer() finds it and does not
    // start this function again. Each maker has its own Try(), so a failing one costs only its own
    // offer.
    Offers& list = TheOffers().offers_list.emplace();
    for (const auto make : InitializeSceneOfferAttribute::Marked())
        LoaderLog::Try("create offer", [&] {
            if (const Offer offer = make(); !offer->IsEmpty()) list.push_back(offer);
        });
    std::ranges::stable_sort(list, SortByPriority);
    LoaderLog::Info(fmt::format("Initialize Scene Offers count: {}", list.size()));
}

Offers& SceneLoaderBase::NeedOffers() {
    if (!TheOffers().offers_list) InitializeSceneOffers();
    return *TheOffers().offers_list;
}

const Offers* SceneLoaderBase::OffersList() {
    std::optional<Offers>& list = TheOffers().offers_list;
    if (!list) return nullptr;
    // Sorted afresh, since priority() is a virtual call whose answer may have changed since the
    // last sort.
    std::ranges::stable_sort(*list, SortByPriority);
    return &*list;
}

void SceneLoaderBase::AddOffer(const Offer& offer) {
    if (!offer || offer->IsEmpty() || Contains(NeedOffers(), offer)) return;
    NeedOffers().push_back(offer);
    std::ranges::stable_sort(NeedOffers(), SortByPriority);
    LogOffer(*offer, "Add Scene Offer: ");
}

void SceneLoaderBase::RemoveOffer(const Offer& offer) {
    // Before the list exists there is nothing to remove, and NeedOffers() would build it just for
    // that.
    if (!offer || !TheOffers().offers_list) return;
    LogOffer(*offer, "Remove Scene Offer: ");
    std::erase(NeedOffers(), Offer(offer)); // a copy, as it may be the list's own entry
}

// The names are taken by value: an offer that redirects the switch changes the transition's own.
OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
    const Offers& list = NeedOffers();
    if (!list.empty()) LoaderLog::Info(fmt::format("Check Scene Offers found: {}", list.size()));
    OfferReply reply = OfferReply::Skipped;
    const Offer acting = FirstFromTop(list, [&](const Offer& offer) {
        // An offer that throws is reported and leaves the reply at Skipped, so the next one is
        // asked.
        LoaderLog::Try("offer", [&] {
            if (StaysListed(offer) && IsAsked(*offer, current_scene, target_scene))
                reply = offer->TryShow(current_scene, target_scene);
        });
        return reply != OfferReply::Skipped;
    });
    LogReply(acting, reply);
    // If an offer redirects a switch from "Menu" to "Level" to its own scene "Gift", then "Level"
    // is kept as suspended and "Menu" as previous. When "Gift" is left, TrySetPreviousSceneName()
    // refuses it while that offer is listed, and "Menu" stays.
    TheOffers().suspended_scene = reply == OfferReply::ShownNoAds ? std::move(target_scene) : std::string();
    TrySetPreviousSceneName(current_scene);
    return reply;
}

int SceneLoaderBase::GetOfferToShow(const std::string& current_scene, const std::string& target_scene) {
    const Offer showable = FirstFromTop(NeedOffers(), [&](const Offer& offer) {
        return StaysListed(offer) && offer->type() && offer->CanBeShown(current_scene, target_scene);
    });
    if (!showable) LoaderLog::Info(kAllSkipped);
    return showable ? showable->priority() : 0;
}

FadeType SceneLoaderBase::GetFadeType() {
    const bool forChildren = AdsInterop::isChildrenAudience();
    LoaderLog::Info(fmt::format("Children audience: {}", forChildren ? "True" : "False"));
    if (!forChildren) return FadeType::Standard;
    // Must be stored before CheckAllOffers() compares against it. A priority of -5 gives the
    // radial fade; 20, or 0 when nothing can show, gives the standard one.
    TheOffers().priority = GetOfferToShow(GetCurrentSceneName());
    return TheOffers().priority < 0 ? FadeType::FillAmount : FadeType::Standard;
}

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
    // An offer without a scene answers with an empty name, so an empty `scene` would match it
    // without the first test.
    const auto ownsScene = [&](const Offer& offer) { return !scene.empty() && offer->OfferScene() == scene; };
    if (std::ranges::any_of(NeedOffers(), ownsScene)) return false;
    TheOffers().previous_scene = scene;
    return true;
}

std::string SceneLoaderBase::GetSuspendedSceneName() { return TheOffers().suspended_scene; }

std::string SceneLoaderBase::GetPreviousSceneName() { return TheOffers().previous_scene; }

std::vector<InitializeSceneOfferAttribute::Maker>& InitializeSceneOfferAttribute::Marked() {
    return Lasting<std::vector<Maker>>();
}

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    // A transition that is still running finishes the offer itself; otherwise a new switch goes to
    // the scene that CheckAllOffers() kept.
    if (const auto transition = SceneLoaderBase::GetTransitionHandler()) return transition->CompleteOffer(offer);
    const std::string target = SceneLoaderBase::GetSuspendedSceneName();
    LoaderLog::Info("Complete Offer and continue load: " + target);
    SceneLoaderBase::SwitchToScene(target);
}

} // namespace MOX::SceneManagement
