#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/physics/body.h"

namespace engine {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

/// A live body's counterpart in Box2D, and the traffic between the two. For this folder only.
class SimulatedBody {
public:
    SimulatedBody(Body& body, b2World& world);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    const Body& Source() const { return _body; }
    b2Body& Counterpart() const { return *_counterpart; }

    /// Takes over a position or a turn that the game has given the object. True if there was one.
    bool FollowObject();
    /// Tells it that a solid shape on it reaches so far from its position.
    void Carry(float reach) { _reach = std::max(_reach, reach); }
    /// Hands over the body's settings, velocity and force. `serial` differs from call to call.
    void BeforeStep(unsigned serial);
    void AfterStep();
    /// Puts the object at that share of the last step's way.
    void Show(float share);

private:
    struct Pose {
        Vec2 position{0};
        float radians = 0;
        bool operator==(const Pose&) const = default;
    };

    void Nudge(unsigned serial);

    Body& _body;
    b2Body* _counterpart;
    Pose _before, _after, _shown;
    /// The object as this left it, to tell the game's moves from its own.
    std::optional<Vec2> _objectPosition;
    std::optional<Quat> _objectRotation;
    /// What the object's rotation holds besides a turn about the view axis.
    Quat _flip{1, 0, 0, 0};
    float _reach = 0;
    bool _justPlaced = false;
};

} // namespace engine
