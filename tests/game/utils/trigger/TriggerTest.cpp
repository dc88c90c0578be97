/*
 * Checks triggers as observable booleans: plain values, values bound to another trigger, and/or
 * combiners, a negation and a count of open suspensions. Where the number of dispatches matters, a
 * Recorder is attached first, then the inputs change and the recorded values are compared with the
 * expected edges, so a surplus dispatch fails just as a missing one does. Attaching replays
 * nothing, so a Recorder has to exist before the change it should see.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/utils/trigger/SuspendedTrigger.h"
#include "game/utils/trigger/SuspendedWithCallback.h"
#include "game/utils/trigger/Trigger.h"
#include "game/utils/trigger/TriggerAndEmitter.h"
#include "game/utils/trigger/TriggerNot.h"
#include "game/utils/trigger/TriggerOrEmitter.h"

using namespace game;

namespace {

// Records every dispatch of one trigger: which trigger it carried and its value then.
struct Recorder {
    std::vector<ITrigger*> senders;
    std::vector<bool> values;
    platform::mvc::Connection connection;

    explicit Recorder(ITrigger& trigger) {
        // The listener captures this and the trigger by reference, so a Recorder must stay at its
        // address and the trigger must be alive at each dispatch. The value is read during the
        // dispatch, which records what listeners see at that moment.
        connection = trigger.triggerSignal().add([this, &trigger](ITrigger* sender) {
            senders.push_back(sender);
            values.push_back(trigger.triggerValue());
        });
    }
    size_t count() const { return senders.size(); }
};

std::shared_ptr<Trigger> makeTrigger(bool value) {
    auto t = std::make_shared<Trigger>();
    // Set before anyone can listen, so a Recorder or combiner attached later does not hear this
    // first change.
    t->setTriggerValue(value);
    return t;
}

}  // namespace

TEST(Trigger, DispatchesOnlyRealChanges) {
    Trigger t;
    Recorder r(t);
    t.setTriggerValue(false);
    EXPECT_EQ(r.count(), 0u);
    t.setTriggerValue(true);
    t.setTriggerValue(true);
    ASSERT_EQ(r.count(), 1u);
    EXPECT_EQ(r.senders[0], &t);
    EXPECT_TRUE(t.triggerValue());
}

TEST(Trigger, BindingMirrorsAnotherTriggerAndDetachingKeepsTheLastValue) {
    auto source = makeTrigger(true);
    Trigger t;
    Recorder r(t);
    // The bound trigger holds false and the source true, so binding is itself a change and
    // dispatches once before the source moves.
    t.bind(source);
    EXPECT_EQ(r.count(), 1u);
    EXPECT_TRUE(t.triggerValue());

    source->setTriggerValue(false);
    EXPECT_EQ(r.values, (std::vector<bool>{true, false}));

    auto same = makeTrigger(false);
    t.bind(same);
    EXPECT_EQ(r.count(), 2u) << "binding to the same value dispatches nothing";
    source->setTriggerValue(true);
    EXPECT_EQ(r.count(), 2u) << "the old binding is gone";

    same->setTriggerValue(true);
    // Unbinding keeps the true that came from the second source. The count of 3 is true on
    // binding, false from the first source and true from the second.
    t.bind(nullptr);
    same->setTriggerValue(false);
    EXPECT_TRUE(t.triggerValue());
    EXPECT_EQ(r.count(), 3u);
}

TEST(TriggerEmitter, CombinersStartFalseAndFollowConnectRemoveAndChanges) {
    TriggerAndEmitter emptyAnd;
    TriggerOrEmitter emptyOr;
    EXPECT_FALSE(emptyAnd.triggerValue());
    EXPECT_FALSE(emptyOr.triggerValue());

    auto yes = makeTrigger(true);
    auto no = makeTrigger(false);
    TriggerAndEmitter both({yes});
    Recorder r(both);
    EXPECT_TRUE(both.triggerValue());
    both.connect(no);
    EXPECT_EQ(r.values, (std::vector<bool>{false}));
    // Connecting a trigger twice keeps one connection for it, so the single remove below is enough
    // to bring the value back to true.
    both.connect(no);
    EXPECT_EQ(both.numConnections(), 2u);
    both.remove(no);
    EXPECT_EQ(r.values, (std::vector<bool>{false, true}));
    EXPECT_EQ(r.senders.back(), &both);

    auto stranger = makeTrigger(false);
    both.remove(stranger);
    EXPECT_EQ(r.count(), 2u);
    EXPECT_FALSE(both.isConnected(stranger.get()));

    yes->setTriggerValue(false);
    EXPECT_EQ(r.values.back(), false);
}

TEST(TriggerEmitter, ClearingATrueOrDispatchesOnceWhenTheLastTrueTriggerGoes) {
    auto a = makeTrigger(true);
    auto b = makeTrigger(false);
    auto c = makeTrigger(true);
    TriggerOrEmitter any({a, b, c});
    Recorder r(any);
    any.clear();
    EXPECT_FALSE(any.triggerValue());
    EXPECT_EQ(r.count(), 1u);
    EXPECT_EQ(any.numConnections(), 0u);
    a->setTriggerValue(false);
    EXPECT_EQ(r.count(), 1u) << "cleared triggers are no longer heard";
}

TEST(TriggerNot, NegatesAndDispatchesThroughTheWrappedSignal) {
    auto inner = makeTrigger(false);
    auto negated = std::make_shared<TriggerNot>(inner);
    EXPECT_TRUE(negated->triggerValue());
    std::vector<std::pair<ITrigger*, bool>> heard;
    auto connection = negated->triggerSignal().add(
        [&](ITrigger* sender) { heard.emplace_back(sender, sender->triggerValue()); });
    // The signal belongs to the wrapped trigger, so listeners get inner as sender and read its
    // true, while the negation is false at the same time.
    inner->setTriggerValue(true);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, inner.get());
    EXPECT_TRUE(heard[0].second);
    EXPECT_FALSE(negated->triggerValue());

    // A combiner re-reads the negation, not the dispatched trigger.
    TriggerAndEmitter idle({negated});
    EXPECT_FALSE(idle.triggerValue());
    inner->setTriggerValue(false);
    EXPECT_TRUE(idle.triggerValue());
}

TEST(SuspendedTrigger, CountsOutstandingSuspensionsAndDispatchesOnTheEdgesOnly) {
    SuspendedTrigger busy;
    Recorder r(busy);
    int owner = 0;
    auto first = busy.suspend(&owner);
    auto second = busy.suspend(&r);
    EXPECT_TRUE(busy.triggerValue());
    EXPECT_EQ(r.count(), 1u);
    first->release();
    first->release();
    EXPECT_TRUE(busy.triggerValue()) << "a second release of one handle must not count";
    EXPECT_EQ(r.count(), 1u);
    second->release();
    EXPECT_FALSE(busy.triggerValue());
    EXPECT_EQ(r.values, (std::vector<bool>{true, false}));
    EXPECT_EQ(r.senders[1], &busy);

    // Handles count singly even for one owner: the count goes 1, 2, 1, 0, and the value falls at
    // 0.
    auto again = busy.suspend(&owner);
    auto twice = busy.suspend(&owner);
    again->release();
    EXPECT_TRUE(busy.triggerValue());
    twice->release();
    EXPECT_FALSE(busy.triggerValue());
}

TEST(SuspendedTrigger, HandlesOutlivingTheTriggerAndEmptyHandlesAreInert) {
    std::shared_ptr<Suspended> handle;
    {
        SuspendedTrigger busy;
        handle = busy.suspend(nullptr);
    }
    // The trigger is destroyed by now, so the handle must not reach into it. Returning normally is
    // the whole check.
    handle->release();

    int calls = 0;
    SuspendedWithCallback once([&] { ++calls; });
    once.release();
    once.release();
    EXPECT_EQ(calls, 1);
    SuspendedWithCallback none;
    none.release();
}
