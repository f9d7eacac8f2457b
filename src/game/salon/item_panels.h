#pragma once

#include "game/salon/item_lists.h"
#include "game/salon/panel_controller.h"

namespace game {

/// Base of the six panels of things to wear. It lists its buttons for the visit, and pictures what suits the client.
class ItemPanel : public APanelController {
public:
    void Deactivate() override;

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

protected:
    /// All that tells the six apart.
    struct Kind {
        CallbackBool& (*barEvent)();
        void (ItemLists::*set)(const ItemLists::List&);
        void (ItemLists::*clear)();
        /// Without folders, the buttons keep the pictures of their template.
        std::string_view girlsFolder = {}, boysFolder = {};
    };

    explicit ItemPanel(const Kind& kind) : _kind(kind) {}

private:
    const Kind _kind;
    /// The parent of the buttons.
    Ref<SceneObject> childHolder;
    ItemLists::List _items = ItemLists::NewList();
};

/// Bows for girls, hats for boys.
struct BantsHatsPanelController : ItemPanel {
    BantsHatsPanelController();
};

/// Beads for girls, ties for boys.
struct BusiCravatsPanelController : ItemPanel {
    BusiCravatsPanelController();
};

struct GlassesPanelController : ItemPanel {
    GlassesPanelController();
};

struct DressPersController : ItemPanel {
    DressPersController();
};

struct ShooseController : ItemPanel {
    ShooseController();
};

struct TrousesController : ItemPanel {
    TrousesController();
};

} // namespace game
