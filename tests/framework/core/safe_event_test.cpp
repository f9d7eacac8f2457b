/*
 * Checks how SafeEvent keeps its handlers and what happens when they fail, remove or add others,
 * or destroy the event during a call. Noting builds handlers that each write a letter to `heard`,
 * and Raise invokes the event and hands back the letters of that round. The expected strings
 * therefore show both who ran and in which order.
 */
#include "framework/core/safe_event.h"

#include <exception>

#include "support/engine_test.h"

namespace MOX {
namespace {

class SafeEvents : public EngineTest {
protected:
    /// A handler that notes its letter, then does `more`.
    Action Noting(char letter, Action more = {}) {
        // Owned by the fixture and holding copies of `letter` and `more`, so it outlives this
        // call.
        return {this, [=, this] {
                    heard += letter;
                    // Without a given `more` this calls an empty Action, which must do nothing.
                    more();
                }};
    }

    std::string Raise() {
        event.Invoke();
        return std::exchange(heard, "");
    }

    SafeEvent<Action> event;
    std::string heard;
};

TEST_F(SafeEvents, HoldsAHandlerOnceAndForgetsThoseOfTheDead) {
    const Action a = Noting('a');
    // The owner lives shorter than the event, so its handler must go when the owner does. The
    // repeated `a` and the null in the next line add nothing.
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    ((event += a) += a) += nullptr;
    event += {owner, [&] { heard += 'o'; }};
    EXPECT_EQ(Raise(), "ao");

    DestroyImmediate(owner);
    EXPECT_EQ(event.CopyToList(), std::list{a});
    // The removal gives back the event, which counts as false once no handler is left.
    EXPECT_FALSE(event -= a);
}

TEST_F(SafeEvents, ReportsAndDropsAFailingHandler) {
    event += Noting('a');
    // The letter is written before the throw, so 'b' is heard in the first round and missing from
    // the second.
    event += Noting('b', [] { throw std::runtime_error("broken"); });
    event += Noting('c');
    EXPECT_EQ(Raise(), "abc");
    EXPECT_TRUE(TakeError("SafeEvent runtime_error - broken"));
    EXPECT_EQ(Raise(), "ac");
}

TEST_F(SafeEvents, AWrappedFailureIsReportedByItsCause) {
    const auto wrapped = [] {
        try {
            throw std::out_of_range("deep");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("wrapper"));
        }
    };
    event += Noting('a', wrapped);
    // Thrown outside a catch block, so there is no nested cause to report. The wrapper's own text
    // is logged instead, and the handler is dropped all the same.
    event += Noting('b', [] { std::throw_with_nested(std::runtime_error("hollow")); });
    event += Noting('c');
    EXPECT_EQ(Raise(), "abc");
    EXPECT_TRUE(TakeError("SafeEvent out_of_range - deep"));
    EXPECT_FALSE(Logged("wrapper"));
    EXPECT_TRUE(Logged("SafeEvent remove with TargetInvocationException: hollow"));
    EXPECT_EQ(Raise(), "c");

    (event += Noting('b', [] { std::throw_with_nested(std::runtime_error("hollow")); })) += Noting('a', wrapped);
    event.InvokeAndClear();
    // InvokeAndClear also goes on after each failure: c stayed from before, then b and a were
    // added.
    EXPECT_EQ(heard, "cba");
    EXPECT_TRUE(TakeError("SafeEvent out_of_range - deep"));
    EXPECT_TRUE(Logged("SafeEvent TargetInvocationException: hollow"));
    EXPECT_FALSE(event);
}

TEST_F(SafeEvents, AHandlerRemovedDuringAWalkIsSkippedAndTheRestRun) {
    Action a, b = Noting('b');
    // The handler removes itself while it runs, and b before its turn. Neither may break the walk,
    // so c still follows.
    a = Noting('a', [&] { (event -= a) -= b; });
    ((event += a) += b) += Noting('c');
    EXPECT_EQ(Raise(), "ac");
    EXPECT_EQ(Raise(), "c");
}

TEST_F(SafeEvents, ANewHandlerJoinsTheWalkUnlessTheLastOneAddedIt) {
    const Action c = Noting('c'), a = Noting('a', [&] { event += c; });
    event += a;
    // As the last in the list, `a` adds c too late for this round.
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(Raise(), "ac");

    event.Clear();
    (event += a) += Noting('b');
    // With b still to come after `a`, the walk is not at its end and reaches the new c in the same
    // round.
    EXPECT_EQ(Raise(), "abc");
}

TEST_F(SafeEvents, InvokeAndClearCallsEachSubscriptionOnce) {
    Action a, b = Noting('b');
    // Removing b comes too late to stop its call in this round, while the new subscription of `a`
    // is kept for the next one. `heard` is not reset in between, so "ab" grows to "aba".
    a = Noting('a', [&] { (event += a) -= b; });
    (event += a) += b;
    event.InvokeAndClear();
    EXPECT_EQ(heard, "ab");
    event.InvokeAndClear();
    EXPECT_EQ(heard, "aba");
}

TEST_F(SafeEvents, AHandlerMayDestroyTheEvent) {
    // The first handler destroys the event in the middle of Invoke, which must still reach b
    // without touching the dead object.
    auto doomed = std::make_unique<SafeEvent<Action>>();
    *doomed += Noting('a', [&] { doomed.reset(); });
    *doomed += Noting('b');
    doomed->Invoke();
    EXPECT_EQ(heard, "ab");
}

} // namespace
} // namespace MOX
