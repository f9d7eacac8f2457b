/*
 * Owns the Box2D world and runs the fixed step. World::Step takes over moves of objects and
 * changes of colliders, hands settings to the bodies, lets Box2D run in substeps and copies the
 * results back. BeginContact gathers new pairs on the way, for Simulation::Step to return. The
 * world is made with the first body and dropped with the last.
 */
#include "engine/physics/simulation.h"

#include <list>
#include <map>

#include <box2d/b2_contact.h>

#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/physics/solid_shape.h"

namespace engine {
namespace {

// With less, a pile under strong gravity never comes to rest.
constexpr int kSubsteps = 4;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool CarriesSolid(const Body& body) {
    bool found = false;
    body.Self()->Walk([&](SceneObject& object) {
        for (const Ref<Component>& component : object.Components())
            if (const Ref<Collider> collider = component.As<Collider>())
                found |= collider->IsLive() && !collider->isTrigger;
    });
    return found;
}

bool Joins(b2Contact& contact, const Collider& first, const Collider& second) {
    const Collider* a = &SolidShape::ColliderOf(*contact.GetFixtureA());
    const Collider* b = &SolidShape::ColliderOf(*contact.GetFixtureB());
    return contact.IsTouching() && ((a == &first && b == &second) || (a == &second && b == &first));
}

/// One Box2D world with all that is in it.
class World : b2ContactListener {
public:
    explicit World(std::vector<Simulation::Hit>& hits) : _hits(hits) {
        // Box2D would otherwise drop the forces after the first substep; Step clears them after
        // the last, so that they act over the whole fixed step.
        _world.SetAutoClearForces(false);
        _world.SetContactListener(this);
    }

    bool IsEmpty() const { return _bodies.empty(); }
    void Add(Body& body) { _bodies.emplace_back(body, _world); }
    void Remove(const Collider& collider) { _shapes.erase(&collider); }

    void Remove(const Body& body) {
        // The shapes go before their carrier, because ~SolidShape still destroys fixtures on its
        // Box2D body.
        const SimulatedBody* leaving = Find(&body);
        // In the colliders' order, not the map's: addresses must not decide anything.
        Collider::All().ForEach([&](Collider& collider) {
            const auto shape = _shapes.find(&collider);
            if (shape != _shapes.end() && shape->second.Carrier() == leaving) _shapes.erase(shape);
        });
        _bodies.remove_if([&](const SimulatedBody& each) { return &each == leaving; });
    }

    void Step(Vec2 gravity) {
        FollowObjects();
        // Comes before BeforeStep, which needs the reach that the shapes report here for its
        // inertia.
        if (CanCollide()) Collider::All().ForEach([&](Collider& collider) { Follow(collider); });
        _disturbed |= gravity != FromBox2d(_world.GetGravity());
        _world.SetGravity(ToBox2d(gravity));
        for (SimulatedBody& body : _bodies) {
            body.BeforeStep(_serial++);
            if (_disturbed) body.Counterpart().SetAwake(true);
        }
        _disturbed = false;

        for (int substep = 0; substep < kSubsteps; ++substep)
            _world.Step(Clock::kFixedStep / kSubsteps, kVelocityIterations, kPositionIterations);
        _world.ClearForces();
        for (SimulatedBody& body : _bodies) body.AfterStep();
    }

    void Show(float share) {
        // Takes over a move that the game has made since the step; Show could otherwise put the
        // object back on its old way.
        FollowObjects();
        for (SimulatedBody& body : _bodies) body.Show(share);
    }

private:
    SimulatedBody* Find(const Body* body) {
        for (SimulatedBody& each : _bodies)
            if (&each.Source() == body) return &each;
        return nullptr;
    }

    void FollowObjects() {
        // The |= calls FollowObject for each body; a || would skip the rest after the first
        // change.
        for (SimulatedBody& body : _bodies) _disturbed |= body.FollowObject();
    }

    bool CanCollide() const {
        return std::any_of(_bodies.begin(), _bodies.end(), [](const SimulatedBody& body) {
            return body.Source().Kind() == BodyKind::Dynamic && CarriesSolid(body.Source());
        });
    }

    void Follow(Collider& collider) {
        if (collider.isTrigger) return Remove(collider);
        // A collider without a simulated body gets null here, and SolidShape then makes a static
        // body for it.
        SimulatedBody* carrier = Find(collider.GetBody().Get());
        const auto known = _shapes.find(&collider);
        if (known != _shapes.end() && known->second.Carrier() != carrier) _shapes.erase(known);
        _disturbed |= _shapes.try_emplace(&collider, collider, carrier, _world).first->second.FollowCollider();
    }

    // Box2D calls this in the middle of a step, when its world is locked, so it only notes the
    // pair. A collider may consist of several fixtures: a box that comes to touch a second edge of
    // one wall gives a second contact but no second hit.
    void BeginContact(b2Contact* contact) override {
        Collider& first = SolidShape::ColliderOf(*contact->GetFixtureA());
        Collider& second = SolidShape::ColliderOf(*contact->GetFixtureB());
        // Rolling from one stretch of a wall on to the next is no new hit.
        for (b2ContactEdge* edge = contact->GetFixtureB()->GetBody()->GetContactList(); edge; edge = edge->next)
            if (edge->contact != contact && Joins(*edge->contact, first, second)) return;
        _hits.push_back({&first, &second});
    }

    std::vector<Simulation::Hit>& _hits;
    b2World _world{b2Vec2_zero};
    // Members are destroyed from the last to the first: shapes, bodies, world, as each needs the
    // next one. A list keeps its elements in place, and the shapes hold pointers to them.
    std::list<SimulatedBody> _bodies;
    std::map<const Collider*, SolidShape> _shapes;
    unsigned _serial = 0;
    /// Something has changed that Box2D would let resting bodies sleep through.
    bool _disturbed = false;
};

struct State {
    /// Goes with the last body, so that no scene inherits anything from the one before.
    std::unique_ptr<World> world;
    // Outside the world, so that the pairs survive when a listener removes the last body while
    // Physics::Step goes through them.
    std::vector<Simulation::Hit> hits;
};

} // namespace

void Simulation::Add(Body& body) {
    auto& [world, hits] = Lasting<State>();
    if (!world) world = std::make_unique<World>(hits);
    world->Add(body);
}

void Simulation::Remove(const Body& body) {
    std::unique_ptr<World>& world = Lasting<State>().world;
    world->Remove(body);
    if (world->IsEmpty()) world.reset();
}

void Simulation::Remove(const Collider& collider) {
    if (const auto& world = Lasting<State>().world) world->Remove(collider);
}

std::span<const Simulation::Hit> Simulation::Step(Vec2 gravity) {
    auto& [world, hits] = Lasting<State>();
    // Cleared even without a world, or old pairs would be told again.
    hits.clear();
    if (world) world->Step(gravity);
    return hits;
}

void Simulation::Show(float share) {
    if (const auto& world = Lasting<State>().world) world->Show(share);
}

} // namespace engine
