#pragma once

#include "engine/input/pointer_events.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/characters/person_components.h"
#include "game/characters/reactions.h"
#include "game/common/scene_singleton.h"

namespace game {

class AccessoryController;

/// What a dressing-scene item is.
enum class EnamOfDress { None, Body, Shoes, Trousers, Glass, Busi, Bant };

/// Keeps a priced item locked until a tap with enough coins buys it, once and for good.
class ChackBlockerElements : public Component, public PointerDownListener, public PointerUpListener {
public:
    /// The stored key of an item, which differs for a boy.
    static std::string KeyOf(int indexOfElement, Gender gender);

    void WhenPointerDown(const PointerEvent& event) override;
    void WhenPointerUp(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void WhenStarted() override;

private:
    void TryToBuy();
    void ShowLock(bool shown) const;

    Ref<Image> buyImage;
    Ref<AccessoryController> accessory;
    /// It has a price and is not bought yet.
    bool needBuy = false;
    Vec3 startPointerPosition{0};
    int index = 0;
    bool mouseDown = false;
    /// In coins.
    int coastDress = 5;
    int pref = 0;
};

/// Dresses the finished client in the dressing scene.
class ClientDressHandler : public SceneSingleton<ClientDressHandler> {
public:
    /// The live one.
    static Ref<ClientDressHandler> Instaince() { return Instance(); }

    void SetDressOnClient(EnamOfDress type, std::string_view imageName, const Ref<Image>& image);

    void Describe(Fields& fields) override;
    void WhenCreated() override;

private:
    void SetBodyDress(std::string_view imageName);
    void SetDressShoes(std::string_view imageName);
    void SetDressTrousers(std::string_view imageName);
    void SetGlassOnClient(const Ref<Image>& image);
    void SetBusiOnClient(const Ref<Image>& image);
    void SetBantOnClient(const Ref<Image>& image);
    /// Takes off what the list has on under another name, and finds the object named like the image's sprite; empty
    /// when none is.
    static Ref<SceneObject> Change(const DressAndAccsesoryHandler::Items& list, const Ref<Image>& image);
    void Sparkle(const Ref<SceneObject>& where) const;
    void Show(std::string_view clip, AnimStates reaction, int number) const;
    void SetIdleAnimation(int number) const;

    Ref<ReactionsHandler> _reactionsHandler;
    Ref<PersonComponentController> client;
    Ref<Skeleton> anim;
    Ref<BusiHandler> busiHandler;
    Ref<GlassesHandler> glassesHandler;
    Ref<BanrHandler> bantHandler;
    Ref<ParticleSystem> _fairyDust;
    Ref<SceneObject> _shoes, _dress, _trousers;
};

/// A dressing-scene item that a tap puts on the client.
class TapOnDressHandler : public Component, public ClickListener {
public:
    void WhenClicked(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void WhenCreated() override;

private:
    Ref<Image> imgName;
    Ref<AccessoryController> buyControll;
    EnamOfDress type = EnamOfDress::None;
};

} // namespace game
