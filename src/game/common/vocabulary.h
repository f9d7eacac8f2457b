#pragma once

#include "engine/core/event.h"

// The words that the salon, the characters and the client's journey share. Content and stored values use the names.

namespace game {

using namespace engine;

/// The hair tool in hand.
enum class Mode {
    MODE_NONE,
    MODE_CUTTING,
    MODE_SHAVING,
    MODE_GROWING,
    MODE_WASHING,
    MODE_DRYING,
    MODE_STRAIGHTENING,
    MODE_SCREWING,
    MODE_COLORING,
    MODE_COMB,
    MODE_TOWEL,
    MODE_FOAM,
    MODE_ELIXIR,
};

/// The salon's buttons: twelve tools, then five kinds of things to wear.
enum class Instruments {
    shampoo,
    shower,
    towel,
    dryer,
    comb,
    scissors,
    shawe,
    grow,
    screw,
    straight,
    paint,
    elixir,
    accesoryBant,
    accessoryBusi,
    accessoryGlasses,
    dressShoose,
    dress,
};

/// The clients. A member's name is its template's, under "Clients/".
enum class Personage {
    DogBoy,
    GirafeBoy,
    PandaBoy,
    HrinoBoy,
    HrinoGirl,
    CatGirl,
    RaccoonBoy,
    GirafeGirl,
    HippoBoy,
    PandaGirl,
};
inline constexpr int kPersonageCount = int(Personage::PandaGirl) + 1;

enum class Gender { male, female };

/// How a client reacts.
enum class AnimStates { Pleasure, Idel, Amaze, Discontent, Fen, Dress, Shoes, Hat, None };

/// How a partner in the street greets the finished client.
enum class KindOfGreeting { ON_KNEE, IN_FAINT, KNIKSON };

using Callback = Event<>;
/// Show or hide, start or stop.
using CallbackBool = Event<bool>;
/// Which button was pressed.
using CallbackButton = Event<Instruments>;

} // namespace game
