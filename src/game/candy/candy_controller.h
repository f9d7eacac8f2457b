#pragma once

#include <array>

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/candy/candy_state.h"

namespace game {

using namespace engine;

class CandyScript;
class LineController;

/// What the level and the tutorial controllers of the candy machine share: the chain of linked candies, the line of
/// sight, the removal of a linked pair, the flying star, the spawning, the tilt gravity and the reduced effects.
class CandyController : public Component {
public:
    /// The controller of the scene that is active now: the tutorial's in "Tutorial", the level's elsewhere.
    static Ref<CandyController> Active();

    // The machine's row
    float selectDistance = 2.3f, candySize = 1.25f;
    int reloadCandysCount = 9, startSpawnCandysCount = 20, minCandysCountForReload = 20;
    int candyPairsForFinish = 5;
    /// Pairs that one hint shows.
    int countHelps = 2;

    // The scene's parts
    std::vector<Ref<SceneObject>> candysSpawner1;
    Ref<SceneObject> allCandys, candyStopPoint, reseter, blocker;
    Ref<Image> progress;
    Ref<ParticleSystem> bubles;
    Ref<SceneObject> starToProgress, starToProgressEffect;
    Ref<LineController> line1, line2;
    Ref<SceneObject> hat, tube, hatStopPoint;

    // The links
    std::array<Ref<SceneObject>, 3> obj;
    bool allowanceForTap = true, helpOn = false, godMode = false;
    bool gravityForAccelerometer = true, finish = true, isReloading = false;
    bool firstCandyDestroy = false, destroySound = false, CR_running = false, wasTap = false;
    float test = 0.2f, fillBubles = 1.936f;
    float dist = 0;

    void LineCreation2(const Ref<SceneObject>& candy);
    /// Whether a sees b, or another candy of its kind, within reach.
    bool LineHit(const Ref<SceneObject>& a, const Ref<SceneObject>& b);
    void DestroyRow();
    void LineRenderer();
    void LineDestroy();
    void LoadLevel();
    void TurnOffParticles();
    void ResizeCandys();
    void GodMode() { godMode = !godMode; }
    /// Deselects the chain and empties it.
    void ClearChain();
    /// The live candies, in the holder's order.
    std::vector<Ref<SceneObject>> Candies() const;

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void Update() override;
    void WhenDisabled() override;

protected:
    /// Where the flying star goes.
    virtual Ref<SceneObject> StarTarget() const = 0;
    virtual void WhenStarArrived() {}
    /// Whether the sparkles of the star's template play while a copy flies.
    virtual bool TrailsTheStar() const { return true; }
    /// The part of the removal that differs.
    virtual void BeforeRemoval() {}
    virtual void AfterRemoval() = 0;
    /// The switches that reduced effects turn off.
    virtual void LowerEffects();
    virtual void WhenBackKeyHeld() { LoadLevel(); }
    virtual void CheckWin() = 0;

    /// One of the kind drawn at random, under the holder, near the spawn point.
    Ref<SceneObject> SpawnCandy(int kind, const std::string& name, Vec2 spread);
    void SpawnCandys(int count);
    void Prepare();
    void ScheduleLowGraphicsCheck();
    void RestartClearTimer();
    /// For a moment after the lid closes, a candy that the lid lifted out is sent back in.
    void ArmResetZone();
    Routine DelSelection();
    Routine StarFly(Ref<SceneObject> a, Ref<SceneObject> b, float duration);
    Routine QuietTimer(float seconds);

private:
    void CompletePair(const Ref<SceneObject>& candy);
    void StartPraise();
    Routine Praise();

    /// The pair that the pending removal takes, kept apart from the chain, which a hint may reuse meanwhile.
    std::array<Ref<SceneObject>, 2> _linked;
    /// The gravity of the world before the machine took it over, and after the machine is left.
    Vec2 _gravityOutside{0};
};

} // namespace game
