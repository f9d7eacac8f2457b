// The fixed step, and what it tells the game.

#include "engine/physics/physics.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/lasting.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

/// Calls the object's live listeners for as long as the other collider exists.
template <class Listener>
void Tell(const Ref<SceneObject> object, void (Listener::*hear)(Collider&), const Ref<Collider>& other) {
    // Counts by index and tests both refs and the size each time, since a listener may destroy
    // either side or change the list of components.
    for (std::size_t i = 0; object && other && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        Listener* listener = component.IsLive() ? dynamic_cast<Listener*>(&component) : nullptr;
        if (listener) Guard(component.Type().name, [&] { (listener->*hear)(*other); });
    }
}

void TellOfHit(const Ref<Collider>& collider, const Ref<Collider>& other) {
    if (!collider) return;
    const Ref<SceneObject> object = collider->Self();
    const Ref<Body> body = collider->GetBody();
    Tell(object, &CollisionListener::WhenHit, other);
    // A collider on another object than its body is reported to both objects; with both on one
    // object, listeners would otherwise hear of the hit twice.
    if (body && body->Self() != object) Tell(body->Self(), &CollisionListener::WhenHit, other);
}

/// Knows what is inside each trigger that somebody listens to.
class Triggers {
public:
    // Gathers all visits before telling anybody, so that no listener runs while the colliders are
    // walked. A pair only in `_before` has left; one only in `_now` gets WhenTriggerEntered and
    // WhileInTrigger in the same step.
    void Step() {
        std::swap(_before, _now);
        _now.clear();
        Collider::All().ForEach([&](Collider& collider) {
            if (collider.isTrigger && collider.GetComponent<TriggerListener>()) FindVisitors(collider);
        });
        for (const Visit& visit : _before)
            if (!Holds(_now, visit)) visit.Report(&TriggerListener::WhenTriggerLeft);
        for (const Visit& visit : _now) {
            if (!Holds(_before, visit)) visit.Report(&TriggerListener::WhenTriggerEntered);
            visit.Report(&TriggerListener::WhileInTrigger);
        }
    }

private:
    struct Visit {
        Ref<Collider> trigger, visitor;

        void Report(void (TriggerListener::*hear)(Collider&)) const {
            // A trigger that is gone or no longer live hears nothing, not even of the leaving.
            if (trigger && trigger->IsLive()) Tell(trigger->Self(), hear, visitor);
        }
        bool operator==(const Visit&) const = default;
    };

    static bool Holds(const std::vector<Visit>& visits, const Visit& visit) {
        return std::find(visits.begin(), visits.end(), visit) != visits.end();
    }

    void FindVisitors(Collider& trigger) {
        trigger.Trace(_area);
        Collider::All().ForEach([&](Collider& other) {
            // Passes over the trigger itself and its object's other colliders. Other triggers do
            // count as visitors.
            if (other.Self() == trigger.Self()) return;
            other.Trace(_other);
            if (_area.Touches(_other)) _now.push_back({&trigger, &other});
        });
    }

    std::vector<Visit> _before, _now;
    Figure _area, _other;
};

} // namespace

// Hits are told after the simulated step has ended, to both sides. The triggers follow, so they
// see the colliders where the hit listeners have left them.
void Physics::Step() {
    for (const auto& [first, second] : Simulation::Step(gravity)) {
        TellOfHit(first, second);
        TellOfHit(second, first);
    }
    Lasting<Triggers>().Step();
}

void Physics::Smooth() { Simulation::Show(Clock::ShareOfFixedStep()); }

} // namespace engine
