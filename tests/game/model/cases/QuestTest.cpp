/*
 * Tests a quest from its start to completion or rejection, with the rewards it pays and the task
 * rows it owns. The quest helper builds an asset of "case_1" and registers the actor, which also
 * makes the quest's tasks. A test then starts the quest, completes its tasks one by one and calls
 * completeQuest itself. Results are read from the controllers, from the told lines and from the
 * pending cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "StoryFixture.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/sideQuests/RepeatedQuestAsset.h"

using namespace game;
using namespace storytest;
using platform::core::Value;

namespace {

struct QuestTest : StoryFixture {
    std::vector<std::string> sections;

    void SetUp() override {
        StoryFixture::SetUp();
        start();
        listening.push_back(in.getInstance<NtfCaseSectionStatusChanged>()->add(
            [this](const SectionEvent& event, const std::shared_ptr<ICaseSection>& section) {
                // Notes kind, status and the last part of the location, so the start of quest 1.1
                // reads "quest/started 1.1".
                sections.push_back(event.eventType().name() + "/" + event.eventStatus().name() + " " +
                                   section->location().back());
            }));
        listen();
    }

    std::shared_ptr<Quest> quest(const std::string& entry) {
        auto asset = std::make_shared<QuestAsset>(recordtest::scope("case_1"), recordtest::json(entry),
                                                  QuestAsset::Location{Value("case_1")});
        auto made = std::make_shared<Quest>(asset);
        in.getInstance<ActorInjector>()->registerActor(made);
        return made;
    }
};

}  // namespace

TEST_F(QuestTest, AQuestPaysItsWholeRewardsOnceAndOnlyWhenEveryTaskIsDone) {
    const auto one = quest(R"({"name": "1.1", "rewardMoney": "150.7", "rewardExp": "x",
        "unlockItem": [{"name": "pier_key"}], "lockItem": [{"name": "captain_log"}],
        "questReward": [{"itemID": "coffee", "count": 2}],
        "task": [{"name": "t1", "type": "room"}, {"name": "t2", "type": "room"}]})");
    EXPECT_GT(one->questStartTime(), 0);
    one->startQuest();
    EXPECT_EQ(questState("case_1", "1.1"), "in_progress");
    EXPECT_EQ(sections, Strings{"quest/started 1.1"});
    // The balances before the payout are the base for the checks below. The this-> is needed
    // because the new variable already hides the method of the same name within its own
    // initialiser.
    const int32_t soft = this->soft()->softCurrencyValue();
    const int32_t experience = this->experience()->experience();
    clearCases();

    one->tasks()[0]->completeTask();
    // With one of two tasks open the call does nothing, not even add a case, as the count of three
    // cases below confirms.
    one->completeQuest();
    EXPECT_FALSE(one->isCompleted()) << "a task is still open";
    one->tasks()[1]->completeTask();
    int fired = 0;
    listening.push_back(one->triggerSignal().add([&](ITrigger*) { ++fired; }));
    // Drops the lines told so far, so that the next read holds only what the quest's completion
    // tells.
    takeTold();
    one->completeQuest();
    // Called twice on purpose: trigger, told line, money and items must all show a single
    // completion.
    one->completeQuest();

    EXPECT_TRUE(one->isCompleted());
    EXPECT_TRUE(one->triggerValue());
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(takeTold(), Strings{"quest completed 1.1"});
    EXPECT_EQ(this->soft()->softCurrencyValue(), soft + 150) << "the fraction is cut off";
    EXPECT_EQ(this->experience()->experience(), experience) << "a text that is no number pays nothing";
    EXPECT_EQ(items()->getItemCount("coffee"), 2);
    EXPECT_FALSE(items()->isLocked("pier_key"));
    EXPECT_TRUE(items()->isLocked("captain_log"));
    const Strings cases = pendingCases();
    ASSERT_EQ(cases.size(), 3u) << "two task cases and one quest case";
    // The cases were cleared before the first task, so the two task cases stand at 0 and 1 and the
    // quest's own at 2.
    EXPECT_EQ(cases[2].rfind("quest_complete:", 0), 0u);
    EXPECT_NE(cases[2].find("quest case_1:1.1 state=completed"), std::string::npos) << cases[2];
    EXPECT_EQ(
        store()->get("statistic").get("actions").asList().back().get("context").get("quest_id").toText(),
        "1.1");
}

TEST_F(QuestTest, AQuestWithoutTasksNeverCompletesAndARejectedOneStartsAfresh) {
    const auto empty = quest(R"({"name": "1.5"})");
    empty->startQuest();
    // With an empty task list the condition "every task is done" would hold trivially, yet the
    // quest must stay open.
    empty->completeQuest();
    EXPECT_FALSE(empty->isCompleted());

    const auto two = quest(R"({"name": "1.6", "task": [{"name": "t1", "type": "room"}]})");
    two->startQuest();
    two->tasks()[0]->setAttemptsCount(4);
    two->rejectQuest();
    EXPECT_TRUE(two->isRejected());
    EXPECT_EQ(two->questStartTime(), 0);
    // Rejecting deletes the task's row with its 4 attempts, which is why the new quest's task
    // below counts from 1.
    EXPECT_FALSE(
        recordOf<QuestTaskTableRecord>(DataTableType::QUEST_TASK, {"case_1", "1.6", "t1"})->isExists());
    two->remove();

    frame(5);
    const auto again = quest(R"({"name": "1.6", "task": [{"name": "t1", "type": "room"}]})");
    // The start time is taken from the clock at registration, so it equals the present reading and
    // not the 0 left by the rejection.
    EXPECT_EQ(again->questStartTime(), static_cast<double>(clock.nowMs()));
    EXPECT_EQ(again->tasks()[0]->attemptsCount(), 1);
}

TEST_F(QuestTest, ATaskNamedWithTheKeySeparatorIsLeftOutOfItsQuest) {
    Strings logged;
    platform::core::Log::setSink([&](platform::core::LogLevel, const std::string& line) {
        if (line.rfind("Quest:", 0) == 0) logged.push_back(line);
    });
    const auto split =
        quest(R"({"name": "1.7", "task": [{"name": "a:b", "type": "room"}, {"name": "c", "type": "room"}]})");
    // The sink holds a reference to the local list, so it must be taken out before this test ends.
    platform::core::Log::setSink(nullptr);
    // Row keys join case, quest and task with colons. "case_1:1.7:a:b" would read as four parts
    // instead of three, so that task is dropped while its neighbour "c" stays.
    ASSERT_EQ(split->tasks().size(), 1u);
    EXPECT_EQ(split->tasks()[0]->location().back(), "c");
    EXPECT_EQ(logged, Strings{"Quest: task a:b of quest case_1:1.7 is left out: its name holds \":\""});
}
