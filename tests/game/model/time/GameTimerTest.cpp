/*
 * Moves a test clock frame by frame and checks when timed events complete, in which order, and how
 * a countdown is stepped on top of them. The fixture starts one timer, and its events write their
 * names to done, so a test registers events, advances the time with frame and then reads done or
 * the pending list. Times are in milliseconds and count from the clock's value when an event is
 * made. The last test adds AppTimer, which works on the same timer and is reached through
 * notifications.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../profile/ProfileFixture.h"
#include "game/model/time/AppTimer.h"
#include "game/model/time/GameTimerEvent.h"
#include "game/model/time/GameTimerImp.h"
#include "game/model/time/ITimerEventTarget.h"
#include "platform/core/Error.h"

using namespace game;
using namespace profiletest;

namespace {

// The clock on the frame loop, before any profile: its start time comes from the
// profile record ("health_timer_start", 0 without one).
struct GameTimerTest : ProfileFixture {
    std::shared_ptr<GameTimerImp> timer;
    // The entries stand in the order of completion, so comparing the whole vector checks the order
    // as well as the set.
    std::vector<std::string> done;

    // The base SetUp comes first because the timer is made through the injector. The timer is
    // started here, which is why a further start() in a test is refused.
    void SetUp() override {
        ProfileFixture::SetUp();
        timer = in.instantiate<GameTimerImp>();
        timer->start();
        frame();
    }
    double now() const { return static_cast<double>(clock.nowMs()); }
    // An event that starts now and ends `ms` later; its completion is written to `done`.
    std::shared_ptr<GameTimerEvent> event(const std::string& name, double ms, const std::string& type = "") {
        auto e = std::make_shared<GameTimerEvent>(DateImmt(now()), ms, type);
        // The handler keeps its own copy of name, since it runs long after event() has returned.
        e->addCompleteHandler([this, name](const std::shared_ptr<GameTimerEvent>&, bool success) {
            done.push_back(name + (success ? "" : " failed"));
        });
        return e;
    }
};

// Holds the time left and the length of one step. The time is stored without a lower limit, so an
// overshoot stays visible as a negative number.
class Countdown : public ITimerEventTarget {
public:
    Countdown(double step, double time) : _step(step), _time(time) {}
    double timeStep() const override { return _step; }
    double currentTime() const override { return _time; }
    void setCurrentTime(double value) override { _time = value; }

private:
    double _step;
    double _time;
};

}  // namespace

TEST_F(GameTimerTest, AnEventCompletesOnTheFirstFrameStrictlyAfterItsEnd) {
    timer->registerEvent(event("now", 0));
    EXPECT_TRUE(done.empty());
    ASSERT_EQ(timer->pendingEvents().size(), 1u);
    frame(0);
    EXPECT_TRUE(done.empty()) << "an end equal to the frame's time is not past";
    frame(1);
    EXPECT_EQ(done, std::vector<std::string>{"now"});
    EXPECT_TRUE(timer->pendingEvents().empty());
}

TEST_F(GameTimerTest, AnOverdueEventCompletesInsideItsRegistrationAndIsNeverListed) {
    // It started 5000 ms ago and lasts 1000 ms, so its end is already 4000 ms past when it is
    // registered.
    auto late = std::make_shared<GameTimerEvent>(DateImmt(now() - 5000), 1000);
    bool success = false;
    late->addCompleteHandler([&](const std::shared_ptr<GameTimerEvent>&, bool ok) { success = ok; });
    timer->registerEvent(late);
    EXPECT_TRUE(success);
    EXPECT_TRUE(late->completed());
    EXPECT_TRUE(timer->pendingEvents().empty());
}

TEST_F(GameTimerTest, OnlyOneEnergyEventIsListedAndEmptyTypesAreAllKept) {
    timer->registerEvent(event("health 1", 1000, GameTimerImp::HEALTH_EVENT));
    // This event would end first, at 500 ms against 1000, but is still turned away because one of
    // its type is listed. It is therefore also absent from done after 3000 ms.
    timer->registerEvent(event("health 2", 500, GameTimerImp::HEALTH_EVENT));
    timer->registerEvent(event("research 1", 2000));
    timer->registerEvent(event("research 2", 2000));
    EXPECT_EQ(timer->pendingEvents().size(), 3u);
    frame(3000);
    EXPECT_EQ(done, (std::vector<std::string>{"health 1", "research 1", "research 2"}));
}

TEST_F(GameTimerTest, StartingTwiceAndCompletingTwiceAreRefused) {
    try {
        timer->start();
        FAIL() << "a second start";
    } catch (const platform::core::Error& e) {
        EXPECT_EQ(e.message(), "Already started");
    }
    // The event is never registered: complete() works without the timer, and false reaches the
    // handler as a failure.
    auto e = event("once", 10);
    e->complete(false);
    EXPECT_EQ(done, std::vector<std::string>{"once failed"});
    // Once completed, an event accepts neither a second completion nor a new handler, and both
    // attempts must give the same error.
    for (const auto& again : std::vector<std::function<void()>>{
             [&] { e->complete(true); }, [&] { e->addCompleteHandler([](auto&&...) {}); }}) {
        try {
            again();
            FAIL() << "a completed event";
        } catch (const platform::core::Error& error) {
            EXPECT_EQ(error.message(), "Already complete");
        }
    }
}

// The energy recovery registers its next period from inside the completion: the event
// has left the list by then, so the successor is not taken for a duplicate.
TEST_F(GameTimerTest, OverdueEventsCompleteInEndOrderAndAnOwnerMayRegisterItsSuccessor) {
    auto first = event("health", 1000, GameTimerImp::HEALTH_EVENT);
    // Added after the recording handler from event(), so "health" is noted and then the successor
    // is registered in the same completion.
    first->addCompleteHandler([this](const std::shared_ptr<GameTimerEvent>&, bool) {
        timer->registerEvent(event("next health", 1000, GameTimerImp::HEALTH_EVENT));
    });
    timer->registerEvent(event("research", 1500));
    timer->registerEvent(first);
    // One frame passes both ends, 1000 and 1500. They complete by end time although research was
    // registered first. The successor starts at 2000 and ends at 3000, so it is still pending
    // afterwards.
    frame(2000);
    EXPECT_EQ(done, (std::vector<std::string>{"health", "research"}));
    ASSERT_EQ(timer->pendingEvents().size(), 1u);
    EXPECT_EQ(timer->pendingEvents().front()->typeEvent(), GameTimerImp::HEALTH_EVENT);
}

TEST_F(GameTimerTest, TheCountdownGoesToTheFirstEnergyEventOnWholeSecondChangesOnly) {
    auto health = event("health", 5000, GameTimerImp::HEALTH_EVENT);
    std::vector<double> sent;
    health->addUpdateHandler([&](const std::shared_ptr<GameTimerEvent>&, double ms) { sent.push_back(ms); });
    timer->registerEvent(health);
    // The time left goes 4900, 4800, 3900. It is sent cut down to whole seconds, and only when
    // that value changes: 4000, then nothing, then 3000.
    frame(100);
    frame(100);
    frame(900);
    EXPECT_EQ(sent, (std::vector<double>{4000, 3000}));
    // A research step that ends first stands first: no countdown meanwhile.
    auto research = event("research", 100);
    timer->registerEvent(research);
    frame(1000);
    EXPECT_EQ(done, std::vector<std::string>{"research"});
    EXPECT_EQ(sent, (std::vector<double>{4000, 3000}));
    // With research gone the energy event stands first again. 2116 ms have passed, so 2884 are
    // left and 2000 is sent.
    frame(16);
    EXPECT_EQ(sent.back(), 2000);
}

TEST_F(GameTimerTest, ADurationChangeReordersTheList) {
    auto slow = event("slow", 5000);
    timer->registerEvent(event("middle", 3000));
    timer->registerEvent(slow);
    // Shortened after its registration, the event now ends at 1000, ahead of middle at 3000, so it
    // must move to the front. At 1500 only this one is over.
    slow->setDuration(1000);
    EXPECT_EQ(timer->pendingEvents().front(), slow);
    frame(1500);
    EXPECT_EQ(done, std::vector<std::string>{"slow"});
}

TEST_F(GameTimerTest, TheResearchStepperTakesOneStepAtATimeUntilNothingIsLeft) {
    // The mapping is made before the stepper is instantiated, so that the stepper gets the very
    // timer that frame() drives.
    in.map<GameTimer>().toValue(timer);
    auto stepper = in.instantiate<AppTimer>();
    std::vector<double> completed;
    platform::mvc::ScopedConnection heardComplete = in.getInstance<NtfAppTimerComplete>()->add(
        [&](const std::shared_ptr<ITimerEventTarget>& t) { completed.push_back(t->currentTime()); });
    auto target = std::make_shared<Countdown>(1000, 2500);
    // The target is shared with the stepper, so the test can read the time left between frames.
    in.getInstance<NtfAppTimerStarted>()->dispatch(target);
    // The frame is 1001 ms long because an event completes only strictly after its end. Each step
    // still takes off the step length and not the elapsed time: 2500, 1500, 500, -500. Completion
    // is announced once nothing is left, and zero counts as nothing.
    frame(1001);
    EXPECT_EQ(target->currentTime(), 1500);
    frame(1001);
    EXPECT_EQ(target->currentTime(), 500);
    EXPECT_TRUE(completed.empty());
    frame(1001);
    EXPECT_EQ(completed, std::vector<double>{-500});
    // Three steps that take all of it: the third completes it, at nothing left.
    in.getInstance<NtfAppTimerStarted>()->dispatch(std::make_shared<Countdown>(1000, 3000));
    frame(1001);
    frame(1001);
    EXPECT_EQ(completed.size(), 1u);
    frame(1001);
    EXPECT_EQ(completed, (std::vector<double>{-500, 0}));
    // A stepper that has gone steps nothing more.
    in.getInstance<NtfAppTimerStarted>()->dispatch(std::make_shared<Countdown>(1000, 2000));
    stepper->destroyComponent();
    frame(1001);
    EXPECT_EQ(completed.size(), 2u);
}
