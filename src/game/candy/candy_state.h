#pragma once

#include <array>
#include <string_view>

namespace game {

/// The candy game's state that outlives its scenes. Nothing of it is stored.
class C_manager_kandi {
public:
    /// Made on first use; lives as long as the application.
    static C_manager_kandi& Inst() {
        static C_manager_kandi instance;
        return instance;
    }

    int candymatCount = 14;
    /// Nothing in the game changes it, so machine 0 is the one played.
    int indexMashine = 0;
    int nextIndexMashine = 0;
    /// Three of a kind instead of pairs; never set, so the game always links pairs.
    bool hardMode = false;
    /// Reduced effects, for slow devices.
    bool lowGraphen = false;
    bool newLvlOpen = false, winLevel = false;
    bool allLvlOpenedEasy = false, allLvlOpened = false;
};

/// What one candy machine asks of a level.
struct CandyMachineRow {
    /// The farthest two candies may lie apart and still be linked.
    float selectDistance;
    /// The uniform scale of the candies.
    float candySize;
    int reloadCandysCount;
    /// Candies at the start, and the count below which the machine is refilled.
    int startSpawnCandysCount;
};

inline constexpr std::array<CandyMachineRow, 14> CandyMachineSettings{{
    {2.3f, 1.25f, 9, 20},
    {2.3f, 1.25f, 9, 17},
    {2.0f, 1.1f, 9, 21},
    {2.0f, 1.0f, 9, 22},
    {2.0f, 1.15f, 9, 19},
    {2.0f, 1.1f, 9, 28},
    {1.35f, 0.8f, 9, 22},
    {2.0f, 1.1f, 8, 24},
    {2.0f, 0.8f, 8, 35},
    {2.0f, 0.8f, 8, 33},
    {2.0f, 0.8f, 8, 37},
    {2.0f, 0.8f, 8, 30},
    {2.0f, 1.0f, 8, 33},
    {1.8f, 1.0f, 9, 22},
}};

/// The nine kinds of candy, by tag, in the order of the candy templates.
inline constexpr std::array<std::string_view, 9> kCandyKinds{"nosorog", "kot",   "lisa", "enot",   "pantera",
                                                             "sobaka",  "jiraf", "pig",  "begemot"};

constexpr bool IsCandyKind(std::string_view tag) {
    for (const std::string_view kind : kCandyKinds)
        if (kind == tag) return true;
    return false;
}

/// The game's analytics events; a member's name is the event's.
enum class GameEvents { LevelCounter = 0 };

} // namespace game
