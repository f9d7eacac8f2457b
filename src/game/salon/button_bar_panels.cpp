// How the bar makes, opens and removes the item panels.

#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "game/salon/button_bar.h"
#include "game/salon/in_salon_scene_controller.h"
#include "game/widgets/screen_layout.h"

namespace game {

namespace {

// The accessors below return references into this struct, so raising an event and subscribing to
// it go through the same accessor.
struct BarEvents {
    CallbackBool busi, bants, glasses, shoose, dress, trouses;
    Callback hideAll;
    CallbackButton type;
};

// Falls back to the Graphic on the button's own object when no target is set; one of the two has
// to exist, since the result is dereferenced.
Graphic& PictureOf(const Button& button) {
    return button.targetGraphic ? *button.targetGraphic : *button.GetComponent<Graphic>();
}

} // namespace

CallbackBool& InstrumentButtonsController::buttonPressedBusi() { return Lasting<BarEvents>().busi; }
CallbackBool& InstrumentButtonsController::buttonPressedBants() { return Lasting<BarEvents>().bants; }
CallbackBool& InstrumentButtonsController::buttonPressedGlasses() { return Lasting<BarEvents>().glasses; }
CallbackBool& InstrumentButtonsController::buttonPressedShoose() { return Lasting<BarEvents>().shoose; }
CallbackBool& InstrumentButtonsController::buttonPressedDress() { return Lasting<BarEvents>().dress; }
CallbackBool& InstrumentButtonsController::buttonPressedTrouses() { return Lasting<BarEvents>().trouses; }
Callback& InstrumentButtonsController::hideAllPanels() { return Lasting<BarEvents>().hideAll; }
CallbackButton& InstrumentButtonsController::buttonPressedType() { return Lasting<BarEvents>().type; }

void InstrumentButtonsController::OnButtonPressedBusi(const Ref<Button>& thisButton) {
    Toggle(Busi, buttonPressedBusi(), Instruments::accessoryBusi, thisButton);
}

void InstrumentButtonsController::OnButtonPressedBants(const Ref<Button>& thisButton) {
    Toggle(Bants, buttonPressedBants(), Instruments::accesoryBant, thisButton);
}

void InstrumentButtonsController::OnButtonPressedGlasses(const Ref<Button>& thisButton) {
    Toggle(Glasses, buttonPressedGlasses(), Instruments::accessoryGlasses, thisButton);
}

void InstrumentButtonsController::OnButtonPressesShoose(const Ref<Button>& thisButton) {
    Toggle(Shoose, buttonPressedShoose(), Instruments::dressShoose, thisButton);
}

void InstrumentButtonsController::OnButtonPressDress(const Ref<Button>& thisButton) {
    Toggle(Dress, buttonPressedDress(), Instruments::dress, thisButton);
}

void InstrumentButtonsController::OnButtonPressedTrouses(const Ref<Button>& thisButton) {
    Toggle(Trouses, buttonPressedTrouses(), Instruments::dressShoose, thisButton);
}

// Does the work of the six handlers above, which differ only in what they pass. Nothing happens
// while a tool is at work. A panel is made on its drawer's first press and kept until
// DeactivatePanels, so later presses only switch it.
void InstrumentButtonsController::Toggle(Kind kind, CallbackBool& pressed, Instruments type,
                                         const Ref<Button>& thisButton) {
    if (_salonScene->instrumentWorking) return;
    Drawer& chosen = _drawers[kind];
    if (!chosen.copy) MakePanel(chosen);
    PlaySound();
    // The chosen drawer flips and the others close. With Busi open, a press for Bants gives Busi
    // false and Bants true; a second one for Bants leaves them all false.
    for (Drawer& drawer : _drawers) drawer.show = &drawer == &chosen && !drawer.show;
    // The general hide goes out before the chosen panel's own state. In the reverse order, a panel
    // that has just opened would be told to hide last.
    hideAllPanels()();
    pressed(chosen.show);
    if (!demonstrateDone) buttonPressedType()(type);
    chosen.show ? PressedButton(thisButton) : NormalButton(thisButton);
    ResetButtons(thisButton);
    HoldDown(thisButton);
}

// A female client gets the girl's variant only if the drawer has one; otherwise the boy's is used.
// Place and scale are read once, here, so SetScrollePanelsPosisionsOnScreen has to run before the
// first panel is made.
void InstrumentButtonsController::MakePanel(Drawer& drawer) {
    constexpr int kSiblingIndex = 2;
    const bool forGirl = drawer.girl && _salonScene->clientGender == Gender::female;
    drawer.copy = Instantiate(forGirl ? drawer.girl : drawer.boy, panelsParent);
    drawer.copy->SetSiblingIndex(kSiblingIndex);
    drawer.copy->SetLocalScale(scrollsPanelScale);
    UiRect::On(drawer.copy)->SetAnchoredPosition(scrollsPanelPositions);
}

void InstrumentButtonsController::HoldDown(const Ref<Button>& thisButton) {
    constexpr Color kHeld{1, 1, 0.5f, 1};
    // All buttons in the list are released first, so that one is held at a time. Marking
    // thisButton before the loop would let the loop undo it.
    for (const Ref<Button>& button : buttons) {
        button->SetEnabled(true);
        PictureOf(*button).color = kWhite;
    }
    thisButton->SetEnabled(false);
    PictureOf(*thisButton).color = kHeld;
}

// Reacts to false alone. With the flags cleared, the next press opens its drawer, since Toggle
// flips from false.
void InstrumentButtonsController::OnHideAccessoryPanel(bool showed) {
    if (showed) return;
    for (Drawer& drawer : _drawers) drawer.show = false;
    DownAllButtons(showed);
}

void InstrumentButtonsController::isAnyScrollPanelExist() {
    Log::Info(fmt::format("Item panels: {}", std::count_if(_drawers.begin(), _drawers.end(),
                                                           [](const Drawer& drawer) { return bool(drawer.copy); })));
}

// An open panel counts as closed from here on; otherwise its button's next press would make it only to hide it.
void InstrumentButtonsController::DeactivatePanels() {
    for (const Drawer& drawer : _drawers) {
        // The first open drawer clears the flags of all, so this runs at most once per call.
        if (drawer.show) OnHideAccessoryPanel(false);
        Destroy(drawer.copy);
    }
}

void InstrumentButtonsController::SetScrollePanelsPosisionsOnScreen() {
    // These two are only stored for MakePanel, while the client is moved at once; panels that
    // already exist stay where they are.
    scrollsPanelPositions = _panelsOrientation->panelPosition;
    scrollsPanelScale = _panelsOrientation->panelScale;
    _salonScene->client->Self()->SetPosition(_panelsOrientation->clientPosition);
    _salonScene->client->Self()->SetLocalScale(_panelsOrientation->clientScale);
}

} // namespace game
