#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/mox.h"

namespace MOX {

using SceneNames = std::set<std::string, std::less<>>;

enum class OfferReply : std::uint8_t {
    /// The switch goes on as it is.
    Skipped,
    /// The switch now goes to the offer's own scene.
    ShownNoAds,
    /// The switch waits until the full-screen ad has gone.
    ShowWithAds,
};

/// Asked on every switch of scenes, while the screen is covered, whether it wants to act on it.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    /// It has nothing to do in this application, and is never listed.
    virtual bool IsEmpty() = 0;
    /// Once false, it is dropped from the list.
    virtual bool IsValid() = 0;
    /// The higher is asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    /// Whether an ad or a dialogue may show now. The target is empty while it is not known.
    virtual bool CanBeShown(const std::string& current_scene, const std::string& target_scene) = 0;
    virtual SceneNames ScenesList() const = 0;
    /// Empty when it has no scene of its own.
    virtual std::string OfferScene() const = 0;
    /// False for a service, which is always asked; true for an ad or a dialogue.
    virtual bool type() const = 0;
};

} // namespace MOX

namespace MOX::SceneManagement {

/// The game's own offer classes. The loader makes one of each when it first needs its offers.
class InitializeSceneOfferAttribute {
public:
    using Maker = std::shared_ptr<ISceneOffer> (*)();

    template <class Offer>
    static void Mark() {
        static_assert(std::derived_from<Offer, ISceneOffer>, "Marked classes that are not ISceneOffer cannot be asked");
        Marked().push_back([]() -> std::shared_ptr<ISceneOffer> { return std::make_shared<Offer>(); });
    }
    static std::vector<Maker>& Marked();
};

struct SceneOfferExtension {
    /// An offer that redirected a switch is over: on to the scene that the player asked for.
    static void CompleteOffer(ISceneOffer& offer);
};

} // namespace MOX::SceneManagement
