/*
 * Tests the quest tasks that are done by playing rooms: room, mode, any room, item, anomaly and
 * repeated. The fixture starts a small harbour, builds tasks of a separate quest "9.1" and
 * registers them. Control then runs through notifications: open enters a room, play reports its
 * end, and the registered tasks react within the dispatch. The room profiles are shared by all
 * steps of a test, so a mode or an anomaly set for one play still holds for the next unless a task
 * changes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "StoryFixture.h"
#include "game/model/cases/quest/tasks/QuestTaskAnomaly.h"
#include "game/model/cases/quest/tasks/QuestTaskRepeated.h"
#include "game/model/cases/quest/tasks/QuestTaskRoom.h"
#include "game/model/cases/quest/tasks/QuestTaskRoomItem.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/roomMode/DefaultRoomController.h"

using namespace game;
using namespace storytest;
using platform::core::Value;

namespace {

// The harbour with its two rooms and one quest that plays no room.
constexpr const char* HARBOUR_ROOMS = R"({"data": {
  "room": [
    {"name": "pier", "roomSkillLevel": [{"name": "1", "enterCost": 6,
                                         "gameMode": [{"name": "words"}, {"name": "night"}]}]},
    {"name": "warehouse", "roomSkillLevel": [{"name": "1", "enterCost": 8,
                                              "gameMode": [{"name": "words"}, {"name": "shadows"}]}]}
  ],
  "gameLocation": [{"name": "pier", "roomProfile": ["pier", "warehouse"],
                    "onEvent": {"type": "quest", "status": "started", "value": "1.1"}}],
  "quest": [{"name": "1.1", "task": [{"name": "t1", "type": "collection", "collectionID": "none"}]}]
}})";

struct RoomTasksTest : StoryFixture {
    // Keeps every task made, since a registered task goes on reacting to plays until it is
    // removed.
    std::vector<std::shared_ptr<QuestTaskBase>> made;
    std::vector<std::pair<std::string, std::string>> anomaliesSent;
    std::vector<std::string> selected;

    void SetUp() override {
        StoryFixture::SetUp();
        startStory(HARBOUR_ROOMS);
        listening.push_back(in.getInstance<NtfSetAnomalyInRoom>()->add(
            [this](const std::string& room, const AnomalyStack* anomaly) {
                // A null anomaly means that the room's anomaly is taken out; it is noted as "none"
                // to make the lists comparable.
                anomaliesSent.emplace_back(room, anomaly ? anomaly->name() : "none");
            }));
        listening.push_back(in.getInstance<NtfMapRoomSelected>()->add(
            [this](const std::shared_ptr<PlayRoomProfile>& room) { selected.push_back(room->roomName()); }));
    }
    void TearDown() override {
        // The tasks leave before the base class takes the story down. A task a test has already
        // removed is in the list too, so remove has to bear a second call.
        for (const auto& task : made) task->remove();
        made.clear();
        StoryFixture::TearDown();
    }

    // The quest "9.1" of the harbour with the given tasks; the first one, registered.
    template <class Task = QuestTaskBase>
    std::shared_ptr<Task> task(const std::string& tasks, const std::string& name = "t1") {
        const auto quest = std::make_shared<QuestAsset>(
            recordtest::scope("case_1"), recordtest::json(R"({"name": "9.1", "task": )" + tasks + "}"),
            QuestAsset::Location{Value("case_1")});
        const auto asset = quest->tasks()->getTask(name);
        auto actor = asset->type().createActorInstance(quest, asset);
        in.getInstance<ActorInjector>()->registerActor(actor);
        made.push_back(actor);
        // The type in the record decides the class. The cast checks that it is the one the test
        // asked for.
        auto typed = std::dynamic_pointer_cast<Task>(actor);
        EXPECT_NE(typed, nullptr);
        return typed;
    }
    std::shared_ptr<PlayRoomProfile> room(const std::string& name) {
        for (const auto& each : current()->rooms())
            if (each->roomName() == name) return each;
        // ADD_FAILURE only records the miss and the null goes on to the caller, so the name must
        // be one of the harbour's rooms, "pier" or "warehouse".
        ADD_FAILURE() << "no room " << name;
        return nullptr;
    }
    // A play of the room in its current mode ended.
    std::shared_ptr<PlayRoomCompleteParams> play(const std::string& name, bool success = true) {
        // The mode is not passed: the parameters carry the room's profile, which holds the current
        // mode and anomaly. They are returned because the tasks write their dropped items into
        // them.
        auto params = std::make_shared<PlayRoomCompleteParams>(room(name), success, 100, 30000);
        in.getInstance<NtfPlayRoomComplete>()->dispatch(params);
        return params;
    }
    std::shared_ptr<PlayRoomCompleteParams> play(const std::string& name, const RoomGameModeType& mode) {
        // The mode stays on the profile after the play, so a following play without a mode uses it
        // again.
        room(name)->setGameMode(mode);
        return play(name);
    }
    void open(const std::string& name) {
        in.getInstance<OpenedRoom>()->openRoom(std::make_shared<PlayRoomInfo>(room(name)));
    }
    int32_t held(const std::string& item) { return in.getInstance<ItemsController>()->getItemCount(item); }
};

}  // namespace

TEST_F(RoomTasksTest, ARoomTaskCountsOnlyWonPlaysOfItsRoomAndModeAndNeverForcesTheMode) {
    // Without room and mode: the first won play of any room.
    const auto any = task(R"([{"name": "t1", "type": "room"}])");
    // A lost play comes first, so the completion below is owed to the win alone.
    play("warehouse", false);
    EXPECT_FALSE(any->questTaskCompleteStatus());
    play("warehouse");
    EXPECT_TRUE(any->questTaskCompleteStatus());

    const auto night =
        task(R"([{"name": "t2", "type": "room", "roomID": "pier", "roomMode": "night"}])", "t2");
    // Its mode is not forced on the room, even past the attempts.
    EXPECT_EQ(room("pier")->requireGameMode(), nullptr);
    room("pier")->setGameMode(RoomGameModeType::WORDS);
    open("pier");
    EXPECT_FALSE(night->inWork());
    // Two wins that must not count: the first is in the right room but in words, the second is in
    // another room and in shadows.
    play("pier", RoomGameModeType::WORDS);
    play("warehouse", RoomGameModeType::SHADOWS);
    EXPECT_FALSE(night->questTaskCompleteStatus());
    EXPECT_EQ(&room("pier")->gameMode(), &RoomGameModeType::WORDS);

    // The task goes to work only when its room is opened in its mode; the same call with words has
    // left it idle above.
    room("pier")->setGameMode(RoomGameModeType::NIGHT);
    open("pier");
    EXPECT_TRUE(night->inWork());
    play("pier", false);
    EXPECT_FALSE(night->questTaskCompleteStatus());
    play("pier");
    EXPECT_TRUE(night->questTaskCompleteStatus());
    EXPECT_FALSE(night->inWork());
    // Done, it does not go back to work.
    open("pier");
    EXPECT_FALSE(night->inWork());

    // The way to the room works for a done task as well.
    night->openTask();
    EXPECT_EQ(selected, Strings{"pier"});
}

TEST_F(RoomTasksTest, AModeTaskForcesItsModeOnceItsAttemptsAreReachedAndReleasesItWhenDone) {
    // One attempt: forced from the registration on.
    const auto first =
        task<QuestTaskRoomMode>(R"([{"name": "t1", "type": "mode", "roomID": "pier", "roomMode": "night"}])");
    // Attempts start at 1 and the record sets no maximum, so the limit of one is reached before
    // any play.
    EXPECT_EQ(room("pier")->requireGameMode(), &RoomGameModeType::NIGHT);
    EXPECT_EQ(&room("pier")->gameMode(), &RoomGameModeType::NIGHT);
    EXPECT_EQ(room("warehouse")->requireGameMode(), nullptr);
    // Other rooms change nothing.
    play("warehouse");
    EXPECT_EQ(first->attemptsCount(), 1);
    play("pier");
    EXPECT_TRUE(first->questTaskCompleteStatus());
    // The win that completes the task is not added as an attempt.
    EXPECT_EQ(first->attemptsCount(), 1);
    EXPECT_EQ(room("pier")->requireGameMode(), nullptr);
    first->remove();

    // Three attempts: two won plays in another mode, then the mode is forced.
    const auto third = task<QuestTaskRoomMode>(
        R"([{"name": "t2", "type": "mode", "roomID": "pier", "roomMode": "night", "maxAttempts": 3}])", "t2");
    // The count runs 1, 2, 3: the first win in words makes it 2, the lost play adds nothing, and
    // the second win makes it 3. Only then is the limit of 3 reached and the room forced to night.
    room("pier")->setGameMode(RoomGameModeType::WORDS);
    EXPECT_EQ(room("pier")->requireGameMode(), nullptr);
    play("pier", RoomGameModeType::WORDS);
    play("pier", false);
    EXPECT_EQ(third->attemptsCount(), 2);
    EXPECT_EQ(room("pier")->requireGameMode(), nullptr);
    play("pier", RoomGameModeType::WORDS);
    EXPECT_EQ(third->attemptsCount(), 3);
    // The play before was in words, so this value was set by the task and not by the test.
    EXPECT_EQ(&room("pier")->gameMode(), &RoomGameModeType::NIGHT);
    play("pier");
    EXPECT_TRUE(third->questTaskCompleteStatus());
    EXPECT_EQ(room("pier")->requireGameMode(), nullptr);

    // Naming no mode: the first won play of its room.
    const auto anyMode = task(R"([{"name": "t3", "type": "mode", "roomID": "warehouse"}])", "t3");
    play("pier");
    EXPECT_FALSE(anyMode->questTaskCompleteStatus());
    play("warehouse");
    EXPECT_TRUE(anyMode->questTaskCompleteStatus());
}

TEST_F(RoomTasksTest, AnAnyRoomTaskIsDoneOnTheWonPlayThatReachesItsAttempts) {
    const auto any = task(R"([{"name": "t1", "type": "anyroom", "maxAttempts": 3}])");
    // It has no room to wait for, so it is in work from its registration on.
    EXPECT_TRUE(any->inWork());
    play("pier");
    // Three wins are needed and a lost play is not one of them: pier, warehouse and pier again
    // make up the three.
    play("warehouse", false);
    play("warehouse");
    EXPECT_FALSE(any->questTaskCompleteStatus());
    play("pier");
    EXPECT_TRUE(any->questTaskCompleteStatus());
    EXPECT_FALSE(any->inWork());
}

TEST_F(RoomTasksTest, AnItemTaskDropsEveryAttemptsPlayInItsRoomsAndIsDoneOnceEnoughAreHeld) {
    const auto item = task<QuestTaskRoomItem>(R"([
      {"name": "t1", "type": "item", "roomID": ["pier", "warehouse"],
       "specialItem": {"itemID": "map_piece", "count": 2, "attempts": 3}},
      {"name": "t2", "type": "item", "roomID": "warehouse", "specialItem": {"itemID": "coffee"}}])");
    EXPECT_EQ(item->questTaskItemAsset().size(), 2u);
    // In work in its first room only.
    in.getInstance<NtfRoomInited>()->dispatch(std::make_shared<DefaultRoomController>(room("warehouse")));
    // Warehouse is in the task's list as well, but only the first entry, pier, puts the task to
    // work. Plays in either room still count for the drops.
    EXPECT_FALSE(item->inWork());
    in.getInstance<NtfRoomInited>()->dispatch(std::make_shared<DefaultRoomController>(room("pier")));
    EXPECT_TRUE(item->inWork());

    std::vector<std::vector<std::string>> drops;
    // Odd wins are played in pier and even ones in warehouse, so both rooms feed one count. The
    // lost play before the fourth win must not move it.
    for (int won = 1; won <= 6; ++won) {
        if (won == 4) play("pier", false);
        drops.push_back(play(won % 2 ? "pier" : "warehouse")->questDroppedItems());
    }
    using Drops = std::vector<std::vector<std::string>>;
    // With 3 attempts the piece drops on wins 3 and 6. The second piece makes up the count of 2
    // and completes the task with that same play.
    EXPECT_EQ(drops, (Drops{{}, {}, {"map_piece"}, {}, {}, {"map_piece"}}));
    EXPECT_EQ(held("map_piece"), 2);
    EXPECT_TRUE(item->questTaskCompleteStatus());
    EXPECT_FALSE(item->inWork());
    // Of several rooms the first one is selected.
    item->openTask();
    EXPECT_EQ(selected, Strings{"pier"});
}

TEST_F(RoomTasksTest, AnItemTaskWhosePlayerAlreadyHoldsEnoughIsDoneAtRegistration) {
    struct Case {
        int holds;
        bool done;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{3, true}}) {
        // Adds only the difference to what is held, so that the number is exact in each round
        // whatever the earlier rounds left.
        in.getInstance<ItemsController>()->addItem("coffee", c.holds - held("coffee"));
        // Each round gets its own task name and so its own row; a task done in one round cannot
        // lend its state to the next.
        const auto item = task(
            R"([{"name": "t)" + std::to_string(c.holds) +
                R"(", "type": "item", "roomID": "pier", "specialItem": {"itemID": "coffee", "count": 2}}])",
            "t" + std::to_string(c.holds));
        // The task wants 2: one is short, two is just enough and three is more than enough. No
        // room is played, so registration alone decides.
        EXPECT_EQ(item->questTaskCompleteStatus(), c.done) << c.holds;
    }
}

TEST_F(RoomTasksTest, AnAnomalyTaskIsDoneByMeetingItsAnomalyOrAfterItWasBanished) {
    const auto met = task<QuestTaskAnomaly>(
        R"([{"name": "t1", "type": "anomaly", "roomID": "pier", "anomaly": "frost", "maxAttempts": 3}])");
    // Plays of its room without an anomaly count; from the third on the anomaly is sent in.
    room("pier")->setGameAnomaly(nullptr);
    open("pier");
    play("pier");
    EXPECT_TRUE(anomaliesSent.empty());
    play("pier");
    // From 1 at the start, the two wins lead to 3, the maximum, and the second of them sends the
    // frost.
    EXPECT_EQ(met->attemptsCount(), 3);
    using Sent = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(anomaliesSent, (Sent{{"pier", "frost"}}));
    // Another anomaly in its room counts too; meeting its own is done and takes it out.
    anomaliesSent.clear();
    // Past the maximum, a win that still does not meet the frost sends it in once more.
    room("pier")->setGameAnomaly(&AnomalyStack::CLOUDS);
    open("pier");
    play("pier");
    EXPECT_EQ(anomaliesSent, (Sent{{"pier", "frost"}}));
    anomaliesSent.clear();
    room("pier")->setGameAnomaly(&AnomalyStack::FROST);
    open("pier");
    // Meeting the right anomaly is not enough, the play has to be won too.
    play("pier", false);
    EXPECT_FALSE(met->questTaskCompleteStatus());
    play("pier");
    EXPECT_TRUE(met->questTaskCompleteStatus());
    // Completion sets the count back to 1, unlike the mode task, which keeps its count.
    EXPECT_EQ(met->attemptsCount(), 1);
    EXPECT_EQ(anomaliesSent, (Sent{{"pier", "none"}}));

    // Banished from its room: the next valid won play, whatever its anomaly.
    const auto banished =
        task<QuestTaskAnomaly>(R"([{"name": "t2", "type": "anomaly", "roomID": "warehouse"}])", "t2");
    // The same notification for another room must not mark the task; only its own room, warehouse,
    // does.
    in.getInstance<NtfSetAnomalyInRoom>()->dispatch("pier", nullptr);
    EXPECT_FALSE(banished->banished());
    in.getInstance<NtfSetAnomalyInRoom>()->dispatch("warehouse", nullptr);
    EXPECT_TRUE(banished->banished());
    room("warehouse")->setGameAnomaly(&AnomalyStack::CLOUDS);
    open("warehouse");
    // Banishment alone completes nothing: the win must still come from the task's room, so this
    // one in pier is passed over.
    play("pier");
    EXPECT_FALSE(banished->questTaskCompleteStatus());
    play("warehouse");
    EXPECT_TRUE(banished->questTaskCompleteStatus());
}

TEST_F(RoomTasksTest, ARepeatedTaskIsDoneAfterCountWonPlaysOfItsRoom) {
    const auto repeated = task<QuestTaskRepeated>(R"([{"name": "t1", "type": "repeated", "count": 1}])");
    // The record names no room, so it is set here before the first play.
    repeated->setRoomId("pier");
    // This counter starts at 0, unlike attemptsCount, which starts at 1. It counts wins, so with a
    // count of 1 the single win in pier completes the task.
    EXPECT_EQ(repeated->currentAttempt(), 0);
    play("warehouse");
    play("pier", false);
    EXPECT_FALSE(repeated->questTaskCompleteStatus());
    play("pier");
    EXPECT_EQ(repeated->currentAttempt(), 1);
    EXPECT_TRUE(repeated->questTaskCompleteStatus());
    EXPECT_FALSE(repeated->inWork());
}
