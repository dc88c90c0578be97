/*
 * Builds case, quest and task records from small inline JSON texts and checks what their readers
 * return, with the defaults for missing keys and the messages for bad data. A case list supplies
 * the case for a quest list, whose quests hold their task lists; the helpers walk this path, so
 * that most tests spell out a single task entry. Kinds, statuses and modes named in the data
 * resolve to shared constant objects, which is why many checks compare addresses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/asset/common/cases/EventParamsReader.h"
#include "game/asset/common/cases/QuestAssetList.h"
#include "game/asset/common/cases/QuestTaskAnomalyAsset.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/cases/QuestTaskCollectionAsset.h"
#include "game/asset/common/cases/QuestTaskItemAsset.h"
#include "game/asset/common/cases/QuestTaskMiniGameAsset.h"
#include "game/asset/common/cases/QuestTaskPuzzleAsset.h"
#include "game/asset/common/cases/QuestTaskPuzzlePieceAsset.h"
#include "game/asset/common/cases/QuestTaskRepeatedAsset.h"
#include "game/asset/common/cases/QuestTaskResearchAsset.h"
#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/asset/common/cases/QuestTaskSnetchenAsset.h"
#include "game/asset/common/cases/ShowMeHowStepAsset.h"
#include "game/asset/common/cases/StoryIds.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/showmehow/ShowMeHowType.h"
#include "game/model/text/LocalizationController.h"

using namespace game;
using namespace recordtest;
using platform::core::Value;
using Strings = std::vector<std::string>;

namespace {

// One case is identified by `name` and the other by `id`, as both are accepted. Only the first has
// news icons, so the second shows the missing value.
const char* const CASES = R"({"case": [
    {"name": "case_1", "src": "harbour", "newsIcons": "news/harbour_"},
    {"id": "case_2", "src": "opera"}]})";

// Quest 1.1 holds the varied forms: rewards as number and as text, a count that is missing, 0 or
// 3, unlocks as a list and a lock as a single object. Quest 1.2 is nearly bare and shows the
// defaults.
const char* const CASE_FILE = R"({"quest": [
    {"name": "1.1", "rewardExp": 150, "rewardMoney": "40",
     "questReward": [{"itemID": "lamp"}, {"itemID": "coin", "count": 0}, {"itemID": "key", "count": 3}],
     "unlockItem": [{"name": "vase"}, {"id": "clock"}], "lockItem": {"name": "old_map"},
     "task": [{"name": "t1", "type": "room", "roomID": "pier"}, {"name": "t2", "type": "collection"}]},
    {"name": "1.2", "unlockAfterId": "1.1"}]})";

// The quests are built for case_1, in a scope of the same name, so the story locations in the
// tests begin with "case_1".
std::shared_ptr<QuestAssetList> quests(const std::string& caseFile = CASE_FILE) {
    const CaseAssetList cases(scope(), json(CASES));
    return std::make_shared<QuestAssetList>(scope("case_1"), json(caseFile), *cases.getCase("case_1"));
}

// The one task of a quest built from the given task entry.
std::shared_ptr<QuestTaskAsset> task(const std::string& entry) {
    // The entry is pasted into the JSON as it stands. It must carry the name "t" to be found in
    // the next line, and a text with two entries separated by a comma makes two tasks.
    const auto list = quests(R"({"quest": [{"name": "1.1", "task": [)" + entry + "]}]}");
    return list->getQuest("1.1")->tasks()->getTask("t");
}

// Gives null when the entry builds a record of another class. The tests use the result without a
// check, so the entry's type has to fit T.
template <class T>
std::shared_ptr<T> taskAs(const std::string& entry) {
    return std::dynamic_pointer_cast<T>(task(entry));
}

}  // namespace

TEST(CaseRecords, CasesInStoryOrderWithTheirFolderAndTexts) {
    // Loaded texts are shared by the class, so they are reset first; otherwise the "no key found"
    // results would depend on earlier tests.
    LocalizationController::resetClassState();
    const CaseAssetList cases(scope(), json(CASES));
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases.namesList().at(1), "case_2");
    const auto harbour = cases.getCase("case_1");
    EXPECT_EQ(harbour->src(), "harbour");
    EXPECT_EQ(harbour->newsIcons(), "news/harbour_");
    EXPECT_EQ(cases.getCase("case_2")->newsIcons(), std::nullopt);
    EXPECT_EQ(cases.getCase("case_9"), nullptr);
    // Before the texts are loaded a text shows its key.
    EXPECT_EQ(harbour->title(), "no key found cases/harbour/title");
    // Text keys are built from the `src` folder and not from the case's name: cases/harbour/...,
    // not cases/case_1/...
    EXPECT_EQ(harbour->startArticleText2(), "no key found cases/harbour/start_article_text2");
    // The flag picks between two end texts: true selects the key that ends in 2.
    EXPECT_EQ(harbour->getEndArticleText(false), "no key found cases/harbour/end_article_text");
    EXPECT_EQ(harbour->getEndArticleText(true), "no key found cases/harbour/end_article_text2");

    // One entry uses `name` and the other `id`, yet both give the id case_1, so they clash.
    EXPECT_EQ(failureOf([] {
                  CaseAssetList(scope(), json(R"({"case": [{"name": "case_1"}, {"id": "case_1"}]})"));
              }),
              "AssetStorage [AssetStorage case] already contains item case_1");
}

TEST(CaseRecords, QuestsAndTasksKeepTheirStoryLocation) {
    const auto list = quests();
    const auto first = list->getQuest("1.1");
    // A location grows by one part per level: case, quest, then task.
    EXPECT_EQ(texts(first->location()), (Strings{"case_1", "1.1"}));
    EXPECT_EQ(texts(first->tasks()->getTask("t2")->location()), (Strings{"case_1", "1.1", "t2"}));
    EXPECT_EQ(first->tasks()->namesList(), (std::vector<std::optional<std::string>>{"t1", "t2"}));
    EXPECT_EQ(StoryIds::caseId(3), "case_3");
    // The part before the dot is the case number, so "2.5" belongs to case 2.
    EXPECT_EQ(StoryIds::caseNumberOfQuest("2.5"), 2);
    EXPECT_EQ(StoryIds::caseIdOfQuest("7"), "case_1");  // an id without "." is a quest of case 1
}

TEST(CaseRecords, QuestRewardsUnlocksAndStart) {
    const auto list = quests();
    const auto first = list->getQuest("1.1");
    const auto& rewards = first->questRewards();
    // Stops the test on a wrong size, since the indexed reads below would otherwise go past the
    // end.
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].name, "lamp");
    EXPECT_EQ(rewards[0].count, 1);  // no count: one item
    EXPECT_EQ(rewards[1].count, 0);  // a count written as 0 is kept
    EXPECT_EQ(rewards[2].count, 3);
    // Entries may use `name` or `id`, and the single object under `lockItem` counts as a list of
    // one.
    EXPECT_EQ(first->questUnlockItem()->itemIds(), (Strings{"vase", "clock"}));
    EXPECT_EQ(first->questLockItem()->itemIds(), (Strings{"old_map"}));
    // Both rewards are returned as text, whether the data has the number 150 or the text "40". A
    // quest without them gives "0", as 1.2 shows below.
    EXPECT_EQ(first->questRewardExp(), "150");
    EXPECT_EQ(first->questRewardMoney(), "40");
    EXPECT_EQ(first->unlockAfterId(), "");  // after the previous quest; the first starts with the case

    const auto second = list->getQuest("1.2");
    EXPECT_TRUE(second->questRewards().empty());
    EXPECT_TRUE(second->tasks()->empty());
    EXPECT_EQ(second->questRewardExp(), "0");
    EXPECT_EQ(second->questRewardMoney(), "0");
    EXPECT_EQ(second->unlockAfterId(), "1.1");
}

TEST(CaseRecords, EachTaskKindHasItsRecordClass) {
    // Pairs the type word of the data with its constant and with a check of the record class.
    // Several kinds share a class: room, anyroom and mode use one, research and craft another, so
    // the class alone does not identify the kind.
    const struct {
        const char* kind;
        const QuestTaskType& type;
        // A plain function pointer, which works because the lambdas in the table capture nothing.
        bool (*isOfClass)(const std::shared_ptr<QuestTaskAsset>&);
    } cases[] = {
        {"room", QuestTaskType::ROOM,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskRoomAsset>(t); }},
        {"anyroom", QuestTaskType::ANYROOM,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskRoomAsset>(t); }},
        {"mode", QuestTaskType::MODE,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskRoomAsset>(t); }},
        {"puzzle", QuestTaskType::PUZZLE,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskPuzzleAsset>(t); }},
        {"puzzlePiece", QuestTaskType::PUZZLE_PIECE,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskPuzzlePieceAsset>(t); }},
        {"collection", QuestTaskType::COLLECTION,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskCollectionAsset>(t); }},
        {"minigame", QuestTaskType::MINIGAME,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskMiniGameAsset>(t); }},
        {"research", QuestTaskType::RESEARCH,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskResearchAsset>(t); }},
        {"craft", QuestTaskType::CRAFT,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskResearchAsset>(t); }},
        {"item", QuestTaskType::ITEM,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskItemAsset>(t); }},
        {"anomaly", QuestTaskType::ANOMALY,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskAnomalyAsset>(t); }},
        {"snetchen", QuestTaskType::SNETCHEN,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskSnetchenAsset>(t); }},
        {"repeated", QuestTaskType::REPEATED,
         [](auto& t) { return !!std::dynamic_pointer_cast<QuestTaskRepeatedAsset>(t); }},
    };
    for (const auto& c : cases) {
        const auto t = task(std::string(R"({"name": "t", "type": ")") + c.kind + "\"}");
        // Compares addresses: the task must refer to the shared constant itself and not to a copy
        // of it.
        EXPECT_EQ(&t->type(), &c.type) << c.kind;
        EXPECT_TRUE(c.isOfClass(t)) << c.kind;
    }
    EXPECT_EQ(failureOf([] { task(R"({"name": "t", "type": "boss"})"); }),
              "Value boss not exists in QuestTaskType");
    // A missing type is looked up as an empty name, which leaves the two spaces in the message.
    EXPECT_EQ(failureOf([] { task(R"({"name": "t"})"); }), "Value  not exists in QuestTaskType");
    // The room mode is checked while the task is built, so a wrong word in the data fails at
    // loading and not when the mode is first used.
    EXPECT_EQ(failureOf([] { task(R"({"name": "t", "type": "room", "roomMode": "disco"})"); }),
              "Value disco not exists in RoomGameModeType");
    // The text holds two entries, which the helper puts into one task array, so their equal names
    // clash.
    EXPECT_EQ(failureOf([] { task(R"({"name": "t", "type": "room"}, {"name": "t", "type": "item"})"); }),
              "AssetStorage [AssetStorage task] already contains item t");
}

TEST(CaseRecords, CommonTaskKeys) {
    // Missing keys do not all read alike: the room and the item unlocked at the end give an empty
    // text, while the special item and the reward give no value at all.
    const auto bare = task(R"({"name": "t", "type": "collection"})");
    EXPECT_EQ(bare->roomID(), "");
    EXPECT_EQ(bare->specialItem(), std::nullopt);
    EXPECT_FALSE(bare->showItem());
    EXPECT_EQ(bare->unlockItemOnEnd(), "");
    EXPECT_EQ(bare->rewardID(), std::nullopt);

    // The special item's id and its `show` flag are nested in one object, unlike the other keys,
    // which stand on the task itself.
    const auto full = task(R"({"name": "t", "type": "collection", "roomID": "pier", "unlockItemOnEnd": "rope",
                              "rewardID": "medal", "specialItem": {"itemID": "anchor", "show": true}})");
    EXPECT_EQ(full->roomID(), "pier");
    EXPECT_EQ(full->specialItem(), "anchor");
    EXPECT_TRUE(full->showItem());
    EXPECT_EQ(full->unlockItemOnEnd(), "rope");
    EXPECT_EQ(full->rewardID(), "medal");

    // `show` is taken by its truth: any non-empty text shows the picture.
    const struct {
        // Holds JSON source, not the value: R"("false")" is the text "false" and shows the
        // picture, while a bare false is the boolean and does not.
        const char* show;
        bool shown;
    } shows[] = {{R"("false")", true}, {"false", false}, {R"("")", false}, {"1", true}, {"null", false}};
    for (const auto& c : shows)
        EXPECT_EQ(task(std::string(
                           R"({"name": "t", "type": "collection", "specialItem": {"itemID": "a", "show": )") +
                       c.show + "}}")
                      ->showItem(),
                  c.shown)
            << c.show;
}

TEST(CaseRecords, OnlyCraftTasksHaveATargetImage) {
    EXPECT_EQ(task(R"({"name": "t", "type": "craft"})")->targetImage(), "app:/common/items/unknow_item.png");
    // An image given in the data replaces the stock picture that a craft task otherwise shows.
    EXPECT_EQ(task(R"({"name": "t", "type": "craft", "targetImage": "lab/lens.png"})")->targetImage(),
              "lab/lens.png");
    // Research tasks use the same record class as craft tasks, so the choice depends on the task's
    // type. The key in the data is ignored here.
    EXPECT_EQ(task(R"({"name": "t", "type": "research", "targetImage": "lab/lens.png"})")->targetImage(), "");
}

TEST(CaseRecords, ShowMeHowStepIsOptional) {
    // No step, an empty step, or the kind "none": the task loads without help.
    for (const char* step : {"", R"(, "stepShowMeHow": {})", R"(, "stepShowMeHow": {"type": "none"})",
                             R"(, "stepShowMeHow": {"idObjectToShow": "x"})"}) {
        // Declared outside the check, so that the loaded task can still be examined after it.
        std::shared_ptr<QuestTaskAsset> t;
        EXPECT_NO_THROW(
            t = task(std::string(R"({"name": "t", "type": "room", "roomID": "pier")") + step + "}"))
            << step;
        // Stops here when loading failed, because the next line dereferences the task.
        ASSERT_TRUE(t);
        // The last row names an object to show but no kind; that is treated as no step as well.
        EXPECT_EQ(t->showMeHowStepAsset(), nullptr) << step;
    }
    const auto helped =
        task(R"({"name": "t", "type": "puzzle", "roomID": "pier", "stepShowMeHow": {"type": "puzzle_piece",
                "idObjectToShow": "jigsaw_2"}})");
    const auto step = helped->showMeHowStepAsset();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(&step->type(), &ShowMeHowType::PUZZLE_PIECE);
    EXPECT_EQ(step->id(), "pier");  // the task's room is the step's id
    EXPECT_EQ(step->idObjectToShow(), "jigsaw_2");
    // Without an object the step still exists, and its object id is an empty text.
    EXPECT_EQ(task(R"({"name": "t", "type": "room", "stepShowMeHow": {"type": "location"}})")
                  ->showMeHowStepAsset()
                  ->idObjectToShow(),
              "");
    // A kind that is named and unknown is a fault in the data.
    EXPECT_EQ(
        failureOf([] { task(R"({"name": "t", "type": "room", "stepShowMeHow": {"type": "teleport"}})"); }),
        "Value teleport not exists in ShowMeHowType");
}

TEST(CaseRecords, RoomTasks) {
    // With no room and no mode in the data both lists are empty, and an empty list sets no limit:
    // the table below accepts any room and mode for this task.
    const auto plain = taskAs<QuestTaskRoomAsset>(R"({"name": "t", "type": "anyroom"})");
    EXPECT_TRUE(plain->roomList().empty());
    EXPECT_TRUE(plain->modeList().empty());
    EXPECT_EQ(plain->minimalTime(), 0);
    EXPECT_EQ(plain->maxAttempts(), 1);
    EXPECT_TRUE(plain->blockDropMode());
    EXPECT_EQ(plain->animateItem(), std::nullopt);

    // The minimal time is written as text and still reads as the number 90.
    const auto night = taskAs<QuestTaskRoomAsset>(R"({"name": "t", "type": "mode", "roomID": "pier",
        "roomMode": "night", "minimalTime": "90", "maxAttempts": 3, "animateItem": "owl"})");
    EXPECT_EQ(night->roomList(), (Strings{"pier"}));
    EXPECT_EQ(night->minimalTime(), 90);
    EXPECT_EQ(night->maxAttempts(), 3);
    EXPECT_EQ(night->animateItem(), "owl");

    // The night task lists one room and one mode, and both have to fit: the right room with
    // another mode fails, and so does the right mode in another room.
    const struct {
        std::shared_ptr<QuestTaskRoomAsset> task;
        const char* room;
        const RoomGameModeType& mode;
        bool valid;
    } rooms[] = {
        {plain, "anything", RoomGameModeType::TWISTER, true},
        {night, "pier", RoomGameModeType::NIGHT, true},
        {night, "pier", RoomGameModeType::WORDS, false},
        {night, "dock", RoomGameModeType::NIGHT, false},
    };
    for (const auto& c : rooms) EXPECT_EQ(c.task->isValidRoom(c.room, c.mode), c.valid) << c.room << c.mode;

    // The boolean false counts as absent and reads as true; the text "false" turns it off.
    const struct {
        // JSON source again. A bare 0 goes the way of false: it counts as absent and the default,
        // true, applies. The text "yes" is a value but not "true", so it turns blocking off.
        const char* value;
        bool block;
    } blocks[] = {{"false", true},     {"true", true}, {R"("false")", false},
                  {R"("true")", true}, {"0", true},    {R"("yes")", false}};
    for (const auto& c : blocks)
        EXPECT_EQ(taskAs<QuestTaskRoomAsset>(
                      std::string(R"({"name": "t", "type": "room", "blockDropMode": )") + c.value + "}")
                      ->blockDropMode(),
                  c.block)
            << c.value;

    // Without a name in the data the anomaly is "garguly"; a given name replaces it.
    EXPECT_EQ(taskAs<QuestTaskAnomalyAsset>(R"({"name": "t", "type": "anomaly"})")->anomalyName(), "garguly");
    EXPECT_EQ(taskAs<QuestTaskAnomalyAsset>(R"({"name": "t", "type": "anomaly", "anomaly": "frost"})")
                  ->anomalyName(),
              "frost");
}

TEST(CaseRecords, ItemTaskRoomsAndItem) {
    const auto single = taskAs<QuestTaskItemAsset>(R"({"name": "t", "type": "item", "roomID": "pier"})");
    EXPECT_EQ(single->room(), "pier");
    EXPECT_TRUE(single->roomsDrop().empty());  // a single room is no list of drop rooms
    // The item record is there even when the task has no special item: it has no id, and its count
    // and attempts default to 1.
    EXPECT_EQ(single->item()->itemID(), std::nullopt);
    EXPECT_EQ(single->item()->count(), 1);
    EXPECT_EQ(single->item()->attempts(), 1);

    const auto listed =
        taskAs<QuestTaskItemAsset>(R"({"name": "t", "type": "item", "roomID": ["pier", "dock"],
        "specialItem": {"itemID": "anchor", "count": 4, "attempts": "2.5", "show": "true"}})");
    // With a list of rooms, `room` is the first of them, while `roomsDrop` holds the whole list in
    // order.
    EXPECT_EQ(listed->room(), "pier");
    EXPECT_EQ(listed->roomsDrop(), (Strings{"pier", "dock"}));
    EXPECT_EQ(listed->specialItem(), "anchor");
    EXPECT_TRUE(listed->showItem());
    EXPECT_EQ(listed->item()->itemID(), "anchor");
    EXPECT_EQ(listed->item()->count(), 4);
    // Attempts keep their fraction, so the text "2.5" reads as 2.5 and is not cut to 2.
    EXPECT_EQ(listed->item()->attempts(), 2.5);
}

TEST(CaseRecords, OtherTaskKinds) {
    const auto game =
        taskAs<QuestTaskMiniGameAsset>(R"({"name": "t", "type": "minigame", "locationID": "loc_3"})");
    EXPECT_EQ(game->locationID(), "loc_3");
    // Not given in the entry, so the default of one attempt applies, as for room tasks.
    EXPECT_EQ(game->maxAttempts(), 1);

    // The puzzle task accepts the completion of its own puzzle id and refuses another.
    const auto puzzle = taskAs<QuestTaskPuzzleAsset>(R"({"name": "t", "type": "puzzle", "puzzleID": "map"})");
    EXPECT_TRUE(puzzle->isValidPuzzleComplete("map"));
    EXPECT_FALSE(puzzle->isValidPuzzleComplete("globe"));
    EXPECT_EQ(taskAs<QuestTaskPuzzlePieceAsset>(R"({"name": "t", "type": "puzzlePiece"})")->puzzleID(), "");
    EXPECT_EQ(
        taskAs<QuestTaskCollectionAsset>(R"({"name": "t", "type": "collection", "collectionID": "shells"})")
            ->collectionID(),
        "shells");

    const auto research = taskAs<QuestTaskResearchAsset>(
        R"({"name": "t", "type": "research", "roomID": "lab", "target": "lens"})");
    EXPECT_EQ(research->target(), "lens");
    // A research task accepts just the room named in its entry, here "lab".
    EXPECT_TRUE(research->isValidRoom("lab"));
    EXPECT_FALSE(research->isValidRoom("pier"));

    EXPECT_EQ(taskAs<QuestTaskSnetchenAsset>(R"({"name": "t", "type": "snetchen", "snetchenName": "marta"})")
                  ->snetchenName(),
              "marta");
    // A missing count means one repetition; a count written as text is read as a number.
    EXPECT_EQ(taskAs<QuestTaskRepeatedAsset>(R"({"name": "t", "type": "repeated"})")->count(), 1);
    EXPECT_EQ(taskAs<QuestTaskRepeatedAsset>(R"({"name": "t", "type": "repeated", "count": "4"})")->count(),
              4);
}

TEST(CaseRecords, EventTrigger) {
    const struct {
        // Type, status and value fall back to their defaults separately: a trigger with only the
        // type "level" keeps the status started and the target "1".
        const char* record;
        const EventType& type;
        const EventStatus& status;
        std::optional<std::string> target;
        // The target split at the colon: "1.2:t3" gives {"1.2", "t3"}, and "1" without a colon
        // gives {"1"}.
        Strings location;
    } cases[] = {
        // No trigger: the defaults of the record kind (here quest / started / "1").
        {R"({})", EventType::QUEST, EventStatus::STARTED, "1", {"1"}},
        {R"({"onEvent": {"type": "TaskCompleted", "status": "completed", "value": "1.2:t3"}})",
         EventType::TASK_COMLETED,
         EventStatus::COMPLETED,
         "1.2:t3",
         {"1.2", "t3"}},
        {R"({"onEvent": {"type": "level"}})", EventType::LEVEL, EventStatus::STARTED, "1", {"1"}},
        // A list has no type or status; its first element gives the value.
        {R"({"onEvent": [{"type": "level", "value": "2.1"}]})",
         EventType::QUEST,
         EventStatus::STARTED,
         "2.1",
         {"2.1"}},
        {R"({"onEvent": {"value": 4}})", EventType::QUEST, EventStatus::STARTED, "4", {"4"}},
        {R"({"onEvent": {"value": "{=$root}:t1"}})",
         EventType::QUEST,
         EventStatus::STARTED,
         "case_1:t1",
         {"case_1", "t1"}},
        {R"({"onEvent": {"type": "", "status": ""}})", EventType::QUEST, EventStatus::STARTED, "1", {"1"}},
    };
    for (const auto& c : cases) {
        // The scope's name is what {=$root} stands for, so the value "{=$root}:t1" becomes
        // "case_1:t1" and is then split into "case_1" and "t1".
        const AssetItem record(scope("case_1"), json(c.record));
        const EventParams trigger =
            EventParamsReader::read(record, EventType::QUEST, EventStatus::STARTED, "1");
        // Type and status are compared by address, as the reader returns the shared constants.
        EXPECT_EQ(&trigger.event(), &c.type) << c.record;
        EXPECT_EQ(&trigger.status(), &c.status) << c.record;
        EXPECT_EQ(trigger.targetID(), c.target) << c.record;
        EXPECT_EQ(trigger.location(), c.location) << c.record;
    }

    // Without a value and without a default there is no target and an empty location.
    const AssetItem bare(scope(), json(R"({"onEvent": {"type": "quest", "status": "completed"}})"));
    const EventParams none =
        EventParamsReader::read(bare, EventType::NONE, EventStatus::COMPLETED, std::nullopt);
    EXPECT_EQ(none.targetID(), std::nullopt);
    EXPECT_TRUE(none.location().empty());
    // Another key can carry a trigger of the same form.
    const AssetItem other(scope(),
                          json(R"({"notifyOn": {"type": "item", "status": "received", "value": "gem"}})"));
    // The defaults, none and completed, differ from the expected item and received, so the checks
    // pass only when the trigger under "notifyOn" was really read.
    const EventParams item =
        EventParamsReader::read(other, EventType::NONE, EventStatus::COMPLETED, {}, "notifyOn");
    EXPECT_EQ(&item.event(), &EventType::ITEM);
    EXPECT_EQ(&item.status(), &EventStatus::RECEIVED);

    // The trigger itself is dropped; what counts is the message of the failure while reading it.
    const auto fails = [](const char* record) {
        return failureOf([&] {
            EventParamsReader::read(AssetItem(scope(), json(record)), EventType::NONE, EventStatus::COMPLETED,
                                    {});
        });
    };
    // An empty name falls back to the default, as in the table above, but an unknown one fails and
    // is quoted in the message.
    EXPECT_EQ(fails(R"({"onEvent": {"type": "quest_done"}})"), "Value quest_done not exists in EventType");
    EXPECT_EQ(fails(R"({"onEvent": {"status": "finished"}})"), "Value finished not exists in EventStatus");
    // Even with a default, a name that is no member fails.
    EXPECT_EQ(failureOf([] { EventType::parse("Quest", &EventType::QUEST); }),
              "Value Quest not exists in EventType");
    // The default does not stand in for a misspelt status, so a typing error in the data comes to
    // light instead of turning into another status.
    EXPECT_EQ(failureOf([] { EventStatus::parse("done", &EventStatus::USED); }),
              "Value done not exists in EventStatus");
}
