#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "game/candy/candy_controller.h"

namespace game {

/// The pairs that a hint found, and the steps of a hint and of a shuffle, for both candy controllers.
class CandyHints {
public:
    static constexpr int kRows = 100;
    static constexpr float kCoolDown = 2;
    static constexpr Color kDimmed{0.25f, 0.25f, 0.25f, 1}, kLit{1, 1, 1, 1}, kClear{1, 1, 1, 0};

    struct Table {
        std::array<std::array<Ref<SceneObject>, 2>, kRows> arrayForHelp2;
        int arrayForHelpSize = 0;
        std::vector<std::string> candyTypeAndId;
    };

    /// How the two controllers' hints differ.
    struct Manner {
        /// Frozen bodies are kinematic rather than static.
        bool kinematic = false;
        /// The shuffle's cool-down is not stopped by a hint, only its button is held.
        bool sparesShuffle = false;
        /// Clinks when the candies are thrown about.
        int clinks = 5;
    };

    /// The hint button or the shuffle button: its first child's picture fills as its cool-down.
    static Ref<Image> FillOf(const Ref<SceneObject>& button);
    static void Hold(const Ref<SceneObject>& button, float fill);
    static void Release(const Ref<SceneObject>& button) { SetInteractable(button, true); }
    static void SetInteractable(const Ref<SceneObject>& button, bool interactable);

    static void Freeze(CandyController& controller, Manner manner);
    static void Unfreeze(CandyController& controller);
    /// Every pair of one kind that can see each other, in the holder's order; the table takes the first hundred.
    static void FindPairs(CandyController& controller, Table& table);
    /// Shows one row: the last row found is never shown when there are more.
    static void Flash(Component& host, CandyController& controller, const Table& table);
    static void Fade(Component& host, const Ref<SceneObject>& target, bool returnTostart, bool spriteRenderer,
                     Color From, Color To, float overTime, float returnWaitTime);
    static Routine AlphaColorFade(Ref<SceneObject> target, bool returnTostart, bool spriteRenderer, Color From,
                                  Color To, float overTime, float returnWaitTime);
    /// From the press to the end: dims the candies, flashes pairs, and brightens them again.
    static Routine Show(Ref<Component> host, Ref<CandyController> controller, std::shared_ptr<Table> table);
    /// The fill drains over two seconds; then the button comes back.
    static Routine CoolDown(Ref<SceneObject> button);
    /// Every candy to the place of another, drawn at random.
    static void Scatter(CandyController& controller, Manner manner);
};

/// The hint button of the candy level.
class CandyHelperScript : public Component {
public:
    bool helpActive = false;

    void CandyConnectCheker();
    void StopCor() { help.Stop(); }
    bool HelpActive() const { return helpActive; }
    const CandyHints::Table& Found() const { return *_table; }

    void Describe(Fields& fields) override;

private:
    Routine Hint();
    Routine HintCoolDown();

    RoutineHandle help;
    std::shared_ptr<CandyHints::Table> _table = std::make_shared<CandyHints::Table>();
};

/// The shuffle button of the candy level; its object is named "mix".
class CandyMixScript : public Component {
public:
    static constexpr std::string_view kName = "mix";

    void SortCandys();
    void StopCor() { cdCour.Stop(); }

    void Describe(Fields& fields) override;

private:
    RoutineHandle cdCour;
};

} // namespace game
