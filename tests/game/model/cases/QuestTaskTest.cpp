/*
 * Tests the life of a quest task: its stored row, its completion with reward and events, and its
 * answers to the list requests. The fixture builds a story quest and a side quest from one record,
 * and the task helper creates a task through its type and registers it with the injector.
 * Registration ties the task to its row, so values outlive the actor and a later actor of the same
 * task finds them again. Tests that make the same task twice therefore call remove on the first
 * actor before they register the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "StoryFixture.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/sideQuests/SideQuestAsset.h"
#include "game/model/cases/quest/tasks/QuestTaskState.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfSideQuestTaskRequest.h"

using namespace game;
using namespace storytest;
using platform::core::Value;

namespace {

// Only t1 has a reward and an item to unlock. t2 has neither, and its kind has no way to open its
// place, which the failure test uses.
constexpr const char* QUEST = R"({"name": "1.1", "task": [
  {"name": "t1", "type": "room", "roomID": "pier", "rewardID": "map_piece", "unlockItemOnEnd": "pier_key"},
  {"name": "t2", "type": "repeated"}]})";

struct QuestTaskTest : StoryFixture {
    std::shared_ptr<QuestAsset> story;
    std::shared_ptr<QuestAsset> side;

    void SetUp() override {
        StoryFixture::SetUp();
        start();
        story = std::make_shared<QuestAsset>(recordtest::scope("case_1"), recordtest::json(QUEST),
                                             QuestAsset::Location{Value("case_1")});
        side = std::make_shared<SideQuestAsset>(recordtest::scope(), recordtest::json(QUEST),
                                                QuestAsset::Location{Value("side_case")});
        // Empties the pending cases left by the start, so that pendingCases shows just those a
        // test causes itself.
        clearCases();
    }

    std::shared_ptr<QuestTaskAsset> taskAsset(const QuestAsset& quest, const std::string& name) {
        return quest.tasks()->getTask(name);
    }
    // A new task of the record, registered.
    std::shared_ptr<QuestTaskBase> task(const std::shared_ptr<QuestAsset>& quest,
                                        const std::string& name = "t1") {
        const auto asset = taskAsset(*quest, name);
        // The type named in the record chooses the class of the task, so the helper serves every
        // kind and returns the common base.
        auto made = asset->type().createActorInstance(quest, asset);
        in.getInstance<ActorInjector>()->registerActor(made);
        return made;
    }
    std::shared_ptr<QuestTaskTableRecord> taskRecord(const std::string& task) {
        // The key parts are case, quest and task. The store joins them with colons, which gives
        // the row "case_1:1.1:t1" for t1.
        return recordOf<QuestTaskTableRecord>(DataTableType::QUEST_TASK, {"case_1", "1.1", task});
    }
};

}  // namespace

TEST_F(QuestTaskTest, ANewTaskStartsAtOneAttemptUndoneAndNewAndARegisteredAgainOneKeepsItsRecord) {
    const auto first = task(story);
    EXPECT_EQ(first->location(), (Strings{"case_1", "1.1", "t1"}));
    EXPECT_EQ(first->attemptsCount(), 1);
    EXPECT_FALSE(first->questTaskCompleteStatus());
    EXPECT_TRUE(first->questTaskShowNew());
    // Types are shared constants, so the addresses are compared.
    EXPECT_EQ(&first->questTaskType(), &QuestTaskType::ROOM);
    // The mark is in the stored row, not a column: neither it nor the row's creation is logged.
    EXPECT_EQ(store()->get("quest_task").get("case_1:1.1:t1").get("show_new").toJson(), "true");
    EXPECT_EQ(pendingCases(), Strings{"task_started:"});
    // Both values differ from those of a new task, 1 and true. Reading 3 and false further down
    // therefore proves that the row was taken over and not filled again.
    first->setAttemptsCount(3);
    first->setQuestTaskShowNew(false);
    first->remove();

    // The next start of the game makes the task again over the same row.
    const auto again = task(story);
    EXPECT_EQ(again->attemptsCount(), 3);
    EXPECT_FALSE(again->questTaskShowNew());

    // A row the server's progress wrote carries no mark.
    taskRecord("t2")->setValueFromServer("completed", Value(true));
    // The row exists before the task is registered, so the task is not taken for a new one and
    // gets no mark.
    const auto fromServer = task(story, "t2");
    EXPECT_TRUE(fromServer->questTaskCompleteStatus());
    EXPECT_FALSE(fromServer->questTaskShowNew());

    // A reset task is new again at its next registration.
    again->resetTask();
    again->remove();
    // The reset deletes the row. That is why the next registration starts at 1 attempt again and
    // not at the 3 stored before.
    EXPECT_FALSE(taskRecord("t1")->isExists());
    const auto renewed = task(story);
    EXPECT_EQ(renewed->attemptsCount(), 1);
    EXPECT_TRUE(renewed->questTaskShowNew());
}

TEST_F(QuestTaskTest, CompletingATaskInWorkEndsItsWorkAnnouncesItOnceAndGivesItsRewardOnce) {
    const auto t1 = task(story);
    std::vector<std::string> order;
    listening.push_back(in.getInstance<NtfCaseSectionStatusChanged>()->add(
        [&](const SectionEvent& event, const std::shared_ptr<ICaseSection>& section) {
            order.push_back(event.eventType().name() + "/" + event.eventStatus().name() + " " +
                            section->location().back());
        }));
    listening.push_back(in.getInstance<NtfQuestTaskBegun>()->add(
        [&](const std::shared_ptr<IQuestTask>&) { order.push_back("begun"); }));
    listening.push_back(in.getInstance<NtfQuestTaskStatusChanged>()->add(
        [&](const std::shared_ptr<IQuestTask>&) { order.push_back("status changed"); }));
    listening.push_back(
        in.getInstance<NtfQuestTaskCompleted>()->add([&](const std::shared_ptr<IQuestTask>& done) {
            // The trigger value is read inside the listener: it must be 1 by then, so the task has
            // to be marked done before it announces its completion.
            order.push_back("completed " + std::to_string(done->triggerValue()));
        }));
    int fired = 0;
    listening.push_back(t1->triggerSignal().add([&](ITrigger* trigger) {
        EXPECT_EQ(trigger, t1.get());
        ++fired;
    }));

    t1->setInWorkStatus(true);
    t1->setInWorkStatus(true);
    EXPECT_EQ(order, (Strings{"task/started t1", "begun"})) << "in work twice begins once";
    order.clear();
    // Locked by hand first, since otherwise the check after the completion would also hold for a
    // key that was never locked.
    items()->lockItem("pier_key", true);
    clearCases();

    t1->completeTask();
    // The order is part of the contract: the work ends first, then the status change and the
    // completion are told, and the section event comes last.
    EXPECT_EQ(order, (Strings{"task/ended t1", "status changed", "completed 1", "task/completed t1"}));
    EXPECT_FALSE(t1->inWork());
    EXPECT_TRUE(t1->questTaskCompleteStatus());
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(items()->isLocked("pier_key"));
    EXPECT_EQ(items()->getItemCount("map_piece"), 1);
    const Strings cases = pendingCases();
    ASSERT_EQ(cases.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests a prefix; the rest of the
    // case holds the item changes.
    EXPECT_EQ(cases[0].rfind("task_completed: quest_task case_1:1.1:t1 completed=true", 0), 0u) << cases[0];
    EXPECT_NE(cases[0].find("item map_piece"), std::string::npos)
        << "the reward goes in the same case: " << cases[0];

    order.clear();
    // A second completion must leave no trace at all: no event, no trigger, no item and no further
    // pending case.
    t1->completeTask();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(items()->getItemCount("map_piece"), 1) << "no second reward";
    EXPECT_EQ(pendingCases().size(), 1u);

    // A task that was not in work completes without the "ended" event.
    const auto t2 = task(story, "t2");
    t2->completeTask();
    EXPECT_EQ(order, (Strings{"status changed", "completed 1", "task/completed t2"}));
}

TEST_F(QuestTaskTest, EachTaskAnswersOnlyTheListRequestOfItsQuestsKind) {
    const auto storyTask = task(story);
    // Both tasks are "t1" of quest "1.1". Only the case part of the location and the kind of quest
    // tell them apart.
    const auto sideTask = task(side);
    EXPECT_FALSE(storyTask->isSideQuest());
    EXPECT_TRUE(sideTask->isSideQuest());
    EXPECT_EQ(sideTask->location(), (Strings{"side_case", "1.1", "t1"}));

    // The list is shared with the listeners, and each task that feels addressed adds itself during
    // the dispatch. It is complete once dispatch returns. The parameter is auto because the two
    // requests are different types.
    const auto asked = [&](auto request) {
        auto list = std::make_shared<std::vector<std::shared_ptr<IQuestTask>>>();
        request->dispatch(list);
        return *list;
    };
    EXPECT_EQ(asked(in.getInstance<NtfQuestTaskRequest>()),
              std::vector<std::shared_ptr<IQuestTask>>{storyTask});
    EXPECT_EQ(asked(in.getInstance<NtfSideQuestTaskRequest>()),
              std::vector<std::shared_ptr<IQuestTask>>{sideTask});

    storyTask->remove();
    EXPECT_TRUE(asked(in.getInstance<NtfQuestTaskRequest>()).empty()) << "a removed task answers no more";
}

TEST_F(QuestTaskTest, AKindWithoutAWayToItsPlaceAndAnUnknownStateNameFailWithTheirMessages) {
    const auto repeated = task(story, "t2");
    // The whole text is compared, so any change to the wording of the message shows up here.
    EXPECT_EQ(recordtest::failureOf([&] { repeated->openTask(); }), "You need to imlement this method");
    EXPECT_EQ(recordtest::failureOf([] { QuestState::parse("gone"); }),
              "Value gone not exists in QuestState");
    EXPECT_EQ(recordtest::failureOf([] { QuestTaskState::parse("gone"); }),
              "Value gone not exists in QuestTaskState");
    // The two state types share the name "in_progress". Each parse must return the constant of its
    // own type, which comparing addresses proves.
    EXPECT_EQ(&QuestState::parse("in_progress"), &QuestState::IN_PROGRESS);
    EXPECT_EQ(&CaseState::parse("in_progress"), &CaseState::IN_PROGRESS);
}
