/*
 * Checks how a Signal calls its listeners and how Connection and ScopedConnection take them off
 * again. Listeners are added as callables or as an object with a member function, and dispatch
 * runs them in the order they were added. Much of the code changes the signal while a dispatch is
 * under way: listeners remove themselves or others, add new ones, dispatch again, throw, or
 * destroy the signal. A Connection ends its listener only on request, while a ScopedConnection
 * also does so when it is destroyed or assigned anew.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/Signal.h"

using platform::mvc::Connection;
using platform::mvc::Signal;

namespace {

struct Recorder {
    std::vector<std::string> calls;
    void onText(const std::string& text) { calls.push_back(text); }
    void onOther(const std::string& text) { calls.push_back("other:" + text); }
};

}  // namespace

TEST(Signal, DispatchesToListenersInOrderWithThePayload) {
    Signal<std::string, int> signal;
    std::vector<std::string> calls;
    // With no listeners a dispatch does nothing.
    signal.dispatch("nobody listens", 0);
    signal.add([&](const std::string& text, int n) { calls.push_back("a:" + text + std::to_string(n)); });
    // A listener may take the payload by value.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    signal.add([&](std::string text, int n) { calls.push_back("b:" + text + std::to_string(n)); });
    signal.dispatch("x", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x1", "b:x1"}));
}

TEST(Signal, MemberListenersAreIdempotentAndRemovableByObjectAndMethod) {
    Signal<std::string> signal;
    Recorder recorder;
    const Connection first = signal.add(&recorder, &Recorder::onText);
    // The same object and method are already registered, so this adds no second entry and the
    // count stays at 2. Both connections stand for the one listener, which is why a single remove
    // below ends both.
    const Connection again = signal.add(&recorder, &Recorder::onText);
    signal.add(&recorder, &Recorder::onOther);
    EXPECT_EQ(signal.listenerCount(), 2u);
    signal.dispatch("1");
    signal.remove(&recorder, &Recorder::onText);
    EXPECT_FALSE(first.connected());
    EXPECT_FALSE(again.connected());
    signal.dispatch("2");
    // The first dispatch reaches both methods; after onText is removed, the second reaches only
    // onOther.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"1", "other:1", "other:2"}));
}

TEST(Signal, ConnectionsRemoveTheirListenerOnly) {
    Signal<> signal;
    int a = 0, b = 0;
    Connection ca = signal.add([&] { ++a; });
    signal.add([&] { ++b; });
    signal.dispatch();
    signal.remove(ca);
    ca.disconnect();  // twice is harmless
    signal.dispatch();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    signal.removeAll();
    signal.dispatch();
    EXPECT_EQ(b, 2);
}

TEST(Signal, OnceListenerIsTakenOffBeforeItsCall) {
    Signal<> signal;
    int calls = 0;
    // Starts at something other than the expected 0, so the check below cannot pass unless the
    // listener really stored a count.
    size_t countDuringCall = 99;
    signal.addOnce([&] {
        ++calls;
        countDuringCall = signal.listenerCount();
        signal.dispatch();  // re-entrant: must not call it again
    });
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(countDuringCall, 0u);
}

TEST(Signal, ChangesDuringADispatch) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because they capture these by reference; each is assigned
    // once add returns, before the first dispatch.
    Connection self, later;
    self = signal.add([&] {
        calls.push_back("self");
        self.disconnect();
    });
    signal.add([&] {
        calls.push_back("remover");
        later.disconnect();
        // Every round adds one more listener. In the second dispatch the one from the first round
        // runs, while the one added just then waits again, so "added" appears once.
        signal.add([&] { calls.push_back("added"); });
    });
    later = signal.add([&] { calls.push_back("later"); });
    signal.dispatch();
    // The removed listener that had not run is skipped; the added one waits for the next dispatch.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover"}));
    calls.clear();
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
}

TEST(Signal, ReentrantDispatchRunsANestedRound) {
    Signal<int> signal;
    std::vector<std::string> calls;
    signal.add([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        // Stops the recursion after one level. The inner round runs to its end, a1 and b1, before
        // the outer one goes on with b0.
        if (depth == 0) signal.dispatch(1);
    });
    signal.add([&](int depth) { calls.push_back("b" + std::to_string(depth)); });
    signal.dispatch(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b1", "b0"}));
}

TEST(Signal, OwnerDestroyedDuringDispatch) {
    // Run under the address sanitiser: nothing may touch the freed signal.
    struct Owner {
        Signal<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    Connection kept;
    // Destroys the signal, and with it the listener that is running, from inside dispatch. The
    // round has to keep what it still needs alive by itself and must not go on to the second
    // listener.
    owner->changed.add([&] { owner.reset(); });
    kept = owner->changed.add([&] { ++after; });
    owner->changed.dispatch();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
    // A connection that outlives its signal reports itself as ended, and disconnecting it does
    // nothing.
    EXPECT_FALSE(kept.connected());
    kept.disconnect();
}

TEST(Signal, ThrowingListenerStopsTheRoundAndLeavesTheSignalUsable) {
    Signal<> signal;
    int second = 0;
    signal.add([] { throw std::runtime_error("boom"); });
    signal.add([&] { ++second; });
    EXPECT_THROW(signal.dispatch(), std::runtime_error);
    // The exception leaves dispatch at once, so the second listener is not reached. Neither
    // listener is taken off, so the count remains 2.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(signal.listenerCount(), 2u);
}

TEST(ScopedConnection, AListenerDestroyedBeforeTheSignalFiresIsNeverCalled) {
    // Run under the address sanitiser: a call into the freed listener would be reported.
    struct Listener {
        std::vector<std::string> heard;
        // Declared after heard, so it is destroyed first: the listener is off the signal before
        // the vector it writes to goes away.
        platform::mvc::ScopedConnection connection;
        // The callable captures this, so a Listener has to stay at the address where it was built.
        explicit Listener(Signal<std::string>& signal)
            : connection(signal.add([this](const std::string& text) { heard.push_back(text); })) {}
    };
    Signal<std::string> signal;
    auto gone = std::make_unique<Listener>(signal);
    Listener kept(signal);
    signal.dispatch("1");
    gone.reset();
    signal.dispatch("2");
    EXPECT_EQ(kept.heard, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(signal.listenerCount(), 1u);
}

TEST(ScopedConnection, MovesCarryTheListenerAndAssignmentEndsTheOldOne) {
    Signal<> signal;
    int a = 0, b = 0;
    std::vector<platform::mvc::ScopedConnection> held;
    {
        platform::mvc::ScopedConnection first = signal.add([&] { ++a; });
        // The move has to empty first. Otherwise its destructor at the end of the block would end
        // the listener that held now owns.
        held.push_back(std::move(first));
        EXPECT_FALSE(first.connected());  // NOLINT(bugprone-use-after-move): what a move leaves
    }                                     // the moved-from one ends nothing
    signal.dispatch();
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(held[0].connected());

    // Assigning ends the connection held before, so the next dispatch raises b only and a stays at
    // 1.
    held[0] = signal.add([&] { ++b; });  // the first listener goes
    signal.dispatch();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    held[0].reset();
    held[0].reset();  // twice is harmless
    signal.dispatch();
    EXPECT_EQ(b, 1);
    EXPECT_EQ(signal.listenerCount(), 0u);
}

TEST(ScopedConnection, AMemberListenerAddedAgainKeepsItsOneConnection) {
    Signal<std::string> signal, other;
    Recorder recorder;
    platform::mvc::ScopedConnection held = signal.add(&recorder, &Recorder::onText);
    // Both sides refer to the same listener here. Ending the old connection without noticing that
    // would remove the listener just handed back.
    held = signal.add(&recorder, &Recorder::onText);  // the same listener handed back
    EXPECT_TRUE(held.connected());
    signal.dispatch("kept");
    // The connection now belongs to another signal, so the old listener is ended: "gone" reaches
    // nobody and signal has no listeners left.
    held = other.add(&recorder, &Recorder::onText);  // the same member on another signal
    signal.dispatch("gone");
    other.dispatch("other");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"kept", "other"}));
    EXPECT_EQ(signal.listenerCount(), 0u);
}

TEST(ScopedConnection, OutlivingItsSignalOrEndingDuringADispatchIsSafe) {
    platform::mvc::ScopedConnection outliving;
    {
        Signal<> signal;
        // The signal goes at the end of the block while the connection lives on, so its later
        // destruction must not reach into the signal.
        outliving = signal.add([] {});
    }
    EXPECT_FALSE(outliving.connected());

    // A listener that ends another's connection mid-dispatch: the other is skipped.
    Signal<> signal;
    int second = 0;
    platform::mvc::ScopedConnection other;
    // other is still empty at this point; it is captured by reference and filled on the next line,
    // before the dispatch reads it.
    platform::mvc::ScopedConnection first = signal.add([&] { other.reset(); });
    other = signal.add([&] { ++second; });
    signal.dispatch();
    EXPECT_EQ(second, 0);
}
