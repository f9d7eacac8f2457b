#pragma once

#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/hints/finger_tutorial.h"
#include "game/characters/person_components.h"

namespace game {

class ChooseClientButton;

/// Runs the waiting room. Either the waiting clients sit and one is tapped and goes to the host's table, or the client
/// who has just been styled walks past, earns its coins, and leaves for the street.
class ChooseClientsController : public Component {
public:
    static Ref<ChooseClientsController> GetController() { return _controller; }

    Ref<Skeleton> _hippoAnimatorSkelet;
    /// Waiting to be seated; a seated client leaves the list.
    std::vector<Ref<PersonComponentController>> clients;
    /// The seats, in order, each named by its number.
    std::vector<Ref<SceneObject>> spawnPositions;
    /// The foot of the seats, and the place at the table.
    std::vector<Ref<SceneObject>> position;
    std::vector<Ref<SceneObject>> _buttons;
    Ref<SceneObject> _reward;
    /// Each is handed out once.
    std::vector<Ref<Sprite>> _instrumentsSriteList;
    Ref<SceneObject> startPos, endPos;
    Ref<SceneObject> _firstPerson;
    Ref<Camera> _camera;
    Ref<SceneObject> _pauseGObj;
    Ref<SceneObject> _coinsGObj;
    Ref<BoxCollider> _coinsCollider;
    Ref<Skeleton> _animatorSkelet;
    std::vector<std::string> startSounds{"hp-7", "hp-8", "hp-9", "hp-10", "hp-11"};
    Ref<PersonComponentController> client;
    Vec3 _outSalonScale{0.9f, 0.9f, 1};
    float _duration = 1;

    /// Sends this one to the table; the others can no longer be chosen.
    void ClientMoveToTable(const Ref<PersonComponentController>& chosen);
    /// Takes one at random off the list; none when it is empty.
    Ref<Sprite> GetRandomInstrumentSprite();

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenStarted() override;

private:
    using FingerTutorial = MOX_Tutorials::FingerTutorial;

    void SeatClients();
    void Seat(const Ref<SceneObject>& seat, int number);
    void ShowFinger();
    void Greet();
    void MoveCamera();
    void WalkToTable();
    void ArriveAtTable();
    void WalkPast();
    void ArrivePast();
    void HostTalks();
    void HostStopsTalking();

    static inline Ref<ChooseClientsController> _controller;

    FingerTutorial _fingerTutorial;
    bool _chosen = false;
};

/// The tap target on a waiting client, which shows the tool that the client wishes for.
class ChooseClientButton : public Component, public PointerDownListener {
public:
    Ref<PersonComponentController> _client;
    Ref<SpriteRenderer> _instrumentSprite;
    Ref<ChooseClientsController> _controller;

    /// Ignored while the game is paused.
    void ChooseClient();

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenPointerDown(const PointerEvent& event) override;
};

} // namespace game
