/*
 * Lets components do random harm to the scene from inside their own callbacks, and checks that
 * each still goes through its steps in order. A step first moves the component's state on and then
 * may pick a deed, which can set off further steps at once. A shared count of deeds keeps such
 * chains finite, and a count of created but not yet destroyed components must be back at zero
 * after each seed.
 */
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"

namespace {

int deedsLeft = 0, undestroyed = 0;

// Collects references first, so that the callers can change the tree while they go through the
// list.
std::vector<Ref<SceneObject>> Everything() {
    std::vector<Ref<SceneObject>> all;
    for (const Ref<Scene>& scene : Stage::All())
        for (const Ref<SceneObject>& root : scene->Roots())
            root->Walk([&](SceneObject& object) { all.emplace_back(&object); }, Inactive::Include);
    return all;
}

/// Checks that its steps come in order, and at each of them may do something drastic to any object.
class Imp : public Component {
public:
    void WhenCreated() override {
        ++undestroyed;
        Step(State::Unborn, State::Off);
    }
    void WhenEnabled() override { Step(State::Off, State::On); }
    void WhenStarted() override { Step(State::On, State::On); }
    void Update() override { Step(State::On, State::On); }
    void WhenDisabled() override { Step(State::On, State::Off); }
    void WhenDestroyed() override {
        --undestroyed;
        EXPECT_TRUE(Self());
        Step(State::Off, State::Gone);
    }
    void WhenParentChanged(Keep) override { Meddle(); }

private:
    enum class State { Unborn, Off, On, Gone };

    void Step(State from, State to) {
        // The state is moved before meddling, because the deed may come back to this same
        // component with its next step.
        EXPECT_EQ(EnumName(std::exchange(_state, to)), EnumName(from));
        Meddle();
    }

    static void Meddle() {
        const std::vector<Ref<SceneObject>> all = Everything();
        // The coin is tossed before the count is lowered, so a step that does nothing costs no
        // deed.
        if (all.empty() || Random::Value() < 0.5f || deedsLeft-- <= 0) return;
        const auto any = [&] { return all[std::size_t(Random::Range(0, int(all.size())))]; };
        const Ref<SceneObject> victim = any(), other = any();
        const Ref<Imp> imp = victim->GetComponent<Imp>();
        switch (Random::Range(0, 10)) {
        case 0: return Destroy(victim);
        case 1: return DestroyImmediate(victim);
        case 2: return DestroyImmediate(imp);
        case 3: return victim->SetActive(!victim->IsActiveSelf());
        case 4: return imp ? imp->SetEnabled(!imp->IsEnabled()) : void();
        case 5: return void(victim->AddComponent<Imp>());
        case 6: return void(Instantiate(victim, other));
        case 7: return Stage::KeepAcrossLoads(victim);
        // An object cannot go below itself, so it becomes a root when the other one lies within
        // it.
        default: return victim->SetParent(other->IsWithin(victim) ? nullptr : other);
        }
    }

    State _state = State::Unborn;
};

using Mischief = EngineTest;

TEST_F(Mischief, WhateverCallbacksDoEveryComponentLivesItsLifeInOrder) {
    Types::Register<Imp>();
    AddDocument("scene", "Nest", R"(
a: {Imp: , Imp twin: , children: {b: {Imp: , children: {c: {Imp: }}}, d: {Imp: }}}
e: {Imp: , children: {f: {Imp: }}}
)");
    for (int seed = 0; seed < 2000 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        for (int frame = 0; frame < 4; ++frame) {
            deedsLeft = 6;
            // Frames 0 and 3 load, the latter over whatever the deeds have left.
            if (frame % 3 == 0) Stage::Load("Nest");
            Frames();
            for (const Ref<SceneObject>& object : Everything())
                for (const Ref<Component>& imp : object->Components())
                    EXPECT_EQ(imp->IsLive(), imp->IsEnabled() && object->IsActive());
        }
        // Keeps the clean-up from making new objects behind the list.
        deedsLeft = 0;
        for (const Ref<SceneObject>& object : Everything()) DestroyImmediate(object);
        EXPECT_EQ(undestroyed, 0);
    }
}

} // namespace
