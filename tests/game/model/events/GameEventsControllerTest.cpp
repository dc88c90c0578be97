#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../profile/ProfileFixture.h"
#include "game/model/events/GameEvent.h"
#include "game/model/events/GameEventConst.h"
#include "game/model/events/GameEventsController.h"
#include "game/notify/NtfNewEventStarted.h"

using namespace game;
using Strings = std::vector<std::string>;

namespace {

constexpr int64_t DAY = 86400000;

// The player of the profile tests with the events given, at level 1 on 2027-01-01.
struct GameEventsTest : profiletest::ProfileFixture {
    std::vector<std::shared_ptr<GameEventsController>> runs;

    void SetUp() override {
        ProfileFixture::SetUp();
        in.map<NtfNewEventStarted>().asSingleton();
        listening.push_back(in.getInstance<NtfNewEventStarted>()->add(
            [this](const std::string& id) { heard.push_back("started " + id); }));
    }
    void TearDown() override {
        for (const auto& run : runs) run->destroy();
        runs.clear();
        ProfileFixture::TearDown();
    }
    // The events, each {"name", "startTime", "duration", ...}, start the profile.
    void withEvents(const std::string& configured) {
        const std::string at = "\"experienceAfterLastLevel\"";
        project.insert(project.find(at), "\"event\": [" + configured + "],\n  ");
        start();
    }
    // A run of the game: a controller of its own.
    std::shared_ptr<GameEventsController> run() {
        auto controller = std::make_shared<GameEventsController>();
        in.injectInto(controller);
        runs.push_back(controller);
        return controller;
    }
    static Strings listed(const GameEventsController& controller) {
        Strings names;
        for (const auto& event : controller.activeEvents()) names.push_back(event->id());
        return names;
    }
    std::string event(const std::string& name, int64_t start, int days, int minLevel = 1, int half = 20,
                      int full = 40) const {
        return R"({"name": ")" + name + R"(", "startTime": )" + std::to_string(start) + R"(, "duration": )" +
               std::to_string(days) + R"(, "minLevel": )" + std::to_string(minLevel) +
               R"(, "maxScore": 100,
            "eventItem": [{"name": "bolt", "score": 5, "room": ["pier"]}],
            "rewardConditions": {"rewardCondition": [
                {"name": "half", "condition": )" +
               std::to_string(half) + R"(, "rewardItem": "magnifier"},
                {"name": "full", "condition": )" +
               std::to_string(full) + R"(, "rewardItem": "tea"}]}})";
    }
    int64_t now() const { return clock.nowMs(); }
};

}  // namespace

// Inside its window an event counts its items by their points and the count (3 × 5); after
// its end the reward is the full item at the full threshold (not the half one too), else
// the half one at the half threshold, else none, and it is paid once, never before the end.
TEST_F(GameEventsTest, AnEventScoresItsItemsAndPaysItsRewardOnceAfterItsEnd) {
    withEvents(event("below", now() - DAY, 2, 1, 20, 40) + "," + event("half", now() - DAY, 2, 1, 15, 40) +
               "," + event("full", now() - DAY, 2, 1, 10, 15));
    const auto controller = run();
    ASSERT_EQ(listed(*controller), (Strings{"below", "half", "full"}));
    EXPECT_EQ(takeHeard(), (Strings{"started below", "started half", "started full"}));
    const auto started = controller->activeEvents();
    for (const auto& event : started) {
        EXPECT_EQ(event->status(), GameEventConst::STATUS_IN_PROGRESS);
        EXPECT_EQ(event->shownTabs(), Strings{GameEvent::INFO_TAB});
    }
    items()->addItem("salt", 2);
    items()->addItem("bolt", 3);
    for (const auto& event : started) EXPECT_EQ(event->score(), 15) << event->id();
    started[2]->complete();
    EXPECT_EQ(started[2]->status(), GameEventConst::STATUS_IN_PROGRESS) << "not before its end";
    EXPECT_EQ(items()->getItemCount("tea"), 0);

    clock.advance(static_cast<double>(DAY) + 1000);
    loop->turn();
    EXPECT_TRUE(controller->activeEvents().empty()) << "an ended event leaves the list";
    items()->addItem("bolt", 1);
    struct Expected {
        int magnifiers;
        int teas;
    };
    const Expected expected[] = {{0, 0}, {1, 0}, {1, 1}};
    for (size_t i = 0; i < started.size(); ++i) {
        SCOPED_TRACE(started[i]->id());
        EXPECT_EQ(started[i]->score(), 15) << "nothing counts after the end";
        EXPECT_EQ(started[i]->status(), GameEventConst::STATUS_IN_PROGRESS) << "its reward is still to take";
        started[i]->complete();
        started[i]->complete();
        EXPECT_EQ(started[i]->status(), GameEventConst::STATUS_COMPLETED);
        EXPECT_EQ(items()->getItemCount("magnifier"), expected[i].magnifiers);
        EXPECT_EQ(items()->getItemCount("tea"), expected[i].teas);
    }
}

// The start and the end moment are inside; a start in the future drops the event for the
// run; a player below its level sees it listed, scores nothing, and the level change that
// reaches it starts it.
TEST_F(GameEventsTest, WhichEventsRunInThisRun) {
    withEvents(event("at_start", now(), 1) + "," + event("at_end", now() - 2 * DAY, 2) + "," +
               event("future", now() + 1000, 1) + "," + event("later_level", now() - DAY, 2, 2) + "," +
               event("over", now() - 3 * DAY, 1));
    const auto controller = run();
    EXPECT_EQ(listed(*controller), (Strings{"at_start", "at_end", "later_level"}));
    EXPECT_EQ(takeHeard(), (Strings{"started at_start", "started at_end"}));
    const auto later = controller->activeEvents()[2];
    EXPECT_EQ(later->status(), GameEventConst::STATUS_NOT_STARTED);
    items()->addItem("bolt", 1);
    EXPECT_EQ(later->score(), 0);
    EXPECT_EQ(controller->activeEvents()[0]->score(), 5);
    experience()->appendExperience(50);
    ASSERT_EQ(level()->level(), 2);
    EXPECT_EQ(takeHeard(), Strings{"started later_level"});
    EXPECT_EQ(later->status(), GameEventConst::STATUS_IN_PROGRESS);
    items()->addItem("bolt", 1);
    EXPECT_EQ(later->score(), 5);
}

// An event left with its reward untaken is offered again on the progress tab at the next
// run; taken, and scheduled anew, it starts over from 0 without announcing a new start.
TEST_F(GameEventsTest, AnUntakenRewardIsOfferedAgainAndATakenEventRestarts) {
    withEvents(event("spring", now() - DAY, 2));
    run();
    items()->addItem("bolt", 2);
    takeHeard();
    clock.advance(static_cast<double>(DAY) + 1000);
    loop->turn();

    auto next = run();
    ASSERT_EQ(listed(*next), Strings{"spring"});
    const auto spring = next->activeEvents()[0];
    EXPECT_EQ(spring->shownTabs(), Strings{GameEvent::PROGRESS_TAB});
    spring->complete();
    EXPECT_TRUE(next->activeEvents().empty());
    EXPECT_EQ(spring->status(), GameEventConst::STATUS_COMPLETED);

    clock.setNow(now() - DAY);
    next = run();
    ASSERT_EQ(listed(*next), Strings{"spring"});
    EXPECT_EQ(next->activeEvents()[0]->status(), GameEventConst::STATUS_IN_PROGRESS);
    EXPECT_EQ(next->activeEvents()[0]->score(), 0);
    EXPECT_TRUE(takeHeard().empty()) << "no second start of its side quests";
}
