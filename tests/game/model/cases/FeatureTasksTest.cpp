/*
 * Tests the quest tasks that advance through puzzles, collections, mini-games, exchange points and
 * laboratories. The fixture adds a puzzle and a collection to the common data, starts the story
 * and builds a separate quest with one task for each situation. A test registers a task by name,
 * sends the feature's notifications and reads whether the task is in work and whether it is done.
 * Most tests first send a signal for some other room, character, collection or blueprint, to show
 * that the task reacts only to its own target. Task progress lives in a stored record, so a test
 * that registers the same task twice resets that record in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../asset/common/RecordFixtures.h"
#include "StoryFixture.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/quest/tasks/QuestTaskPuzzlePiece.h"
#include "game/model/collections/Collections.h"
#include "game/model/puzzles/Puzzle.h"
#include "game/model/puzzles/PuzzleCompleteParams.h"
#include "game/model/research/CraftItem.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/notify/NtfCollectionCompleted.h"
#include "game/notify/NtfCollectionReady.h"
#include "game/notify/NtfCraftRemoved.h"
#include "game/notify/NtfMiniGameComplited.h"
#include "game/notify/NtfNotHOGRoomClosed.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/notify/NtfPuzzleChanged.h"
#include "game/notify/NtfPuzzleCompleted.h"
#include "game/notify/NtfPuzzleReady.h"
#include "game/notify/NtfShowCollectionProgress.h"
#include "game/notify/NtfSnetchenInWorkStatus.h"
#include "game/notify/NtfSnetchenItemPurchased.h"
#include "game/view/windows/quest/TaskTargetMediator.h"

using namespace game;
using namespace storytest;
using platform::core::Value;

namespace {

// The two puzzle tasks share puzzle_1 on purpose: one counts the pieces, the other waits for the
// finished puzzle. The names are the keys that `task` and `taskRecordReset` take.
constexpr const char* QUEST = R"({"name": "1.1", "task": [
  {"name": "pieces", "type": "puzzlePiece", "puzzleID": "puzzle_1"},
  {"name": "jigsaw", "type": "puzzle", "puzzleID": "puzzle_1"},
  {"name": "shells", "type": "collection", "collectionID": "shells"},
  {"name": "pairs", "type": "minigame", "roomID": "pier", "maxAttempts": 2},
  {"name": "trade", "type": "snetchen", "snetchenName": "marta"},
  {"name": "chart", "type": "craft", "roomID": "pier", "target": "bp_chart"}]})";

// The tasks that advance through the features beside the rooms, over the story's common
// data with a three-piece puzzle and a collection of one item.
struct FeatureTasksTest : StoryFixture {
    std::shared_ptr<QuestAsset> quest;

    void SetUp() override {
        StoryFixture::SetUp();
        // This must repeat the last item of the base fixture's item list character for character.
        // If it is not found, `find` gives npos and `replace` throws std::out_of_range, so a
        // change to that list stops every test of this fixture here.
        const std::string last = R"({"name": "map_piece", "image": "items/map_piece.png", "limit": 10})";
        // The text is spliced in the middle of the JSON. The new items go after `last`, then the
        // item list is closed and the collection list is added. The closing bracket that used to
        // end the item list now ends the empty "unused" list, which is there only to keep the
        // brackets balanced.
        project.replace(
            project.find(last), last.size(),
            last + R"(, {"name": "puzzle_1", "type": "puzzle", "piece": ["pp_1_1", "pp_1_2", "pp_1_3"]},
            {"name": "pp_1_1", "type": "puzzle_piece", "target": "puzzle_1", "limit": 10},
            {"name": "pp_1_2", "type": "puzzle_piece", "target": "puzzle_1", "limit": 10},
            {"name": "pp_1_3", "type": "puzzle_piece", "target": "puzzle_1", "limit": 10}],
          "collection": [{"name": "shells", "itemID": ["coffee"]}], "unused": [)");
        // Comes after the splice, since the story reads the project text when it starts.
        startStory();
        // The application maps these; the puzzles the cases map send them.
        in.map<NtfPuzzleChanged>().asSingleton();
        in.map<NtfPuzzleCompleted>().asSingleton();
        in.map<NtfShowCollectionProgress>().asSingleton();
        if (!in.hasMapping<Collections>()) in.map<Collections>().asSingleton();
        // The result is dropped; the call makes sure that the collections exist before a test
        // registers its tasks.
        in.getInstance<Collections>();
        // A stand-alone quest with the same case and name as the story's own 1.1. Its task records
        // are therefore found under case_1, 1.1 and the task's name, which is the key that
        // `taskRecordReset` uses.
        quest = std::make_shared<QuestAsset>(recordtest::scope("case_1"), recordtest::json(QUEST),
                                             QuestAsset::Location{Value("case_1")});
    }

    // Lets the asset's type choose the task class and registers the new actor. Each call makes
    // another actor over the same stored record, so a second call for one name continues from what
    // the first one left unless the record is reset.
    std::shared_ptr<QuestTaskBase> task(const std::string& name) {
        const auto asset = quest->tasks()->getTask(name);
        auto made = asset->type().createActorInstance(quest, asset);
        in.getInstance<ActorInjector>()->registerActor(made);
        return made;
    }
    // The task's record goes, as at a quest's rejection: the next registration starts afresh.
    void taskRecordReset(const std::string& name) {
        recordOf<QuestTaskTableRecord>(DataTableType::QUEST_TASK, {"case_1", "1.1", name})->deleteRecord();
    }
    std::shared_ptr<PlayRoomProfile> room(const std::string& name) {
        for (const auto& each : current()->rooms())
            if (each->roomName() == name) return each;
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with
        // null.
        ADD_FAILURE() << "no room " << name;
        return nullptr;
    }
    // Only the character differs between the assets made here, so a task that tells them apart
    // does so by the character.
    std::shared_ptr<SnetchenAsset> snetchen(const std::string& character) {
        return std::make_shared<SnetchenAsset>(
            recordtest::scope(), recordtest::json(R"({"name": "p", "char": ")" + character + "\"}"));
    }
};

}  // namespace

TEST_F(FeatureTasksTest, APuzzlePieceTaskCountsFirstUnitsOfPiecesAndCompletesOnTheLast) {
    // Two units of one piece are held before the task exists. Registration counts the piece once,
    // which gives 1 of 3.
    items()->addItem("pp_1_1", 2);
    const auto pieces = std::dynamic_pointer_cast<QuestTaskPuzzlePiece>(task("pieces"));
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->requestedCount(), 3);
    EXPECT_EQ(pieces->currentCount(), 1);
    // A third unit of the held piece and an item that is no piece both leave the count at 1. Then
    // pp_1_2 makes it 2, and pp_1_3 makes it 3 and completes the task.
    items()->addItem("pp_1_1", 1);
    items()->addItem("coffee", 1);
    EXPECT_EQ(pieces->currentCount(), 1) << "a second unit of a held piece counts nothing";
    const auto asset = quest->tasks()->getTask("pieces");
    EXPECT_EQ(TaskTargetMediator::countText(*asset, false, 0, pieces.get()), "1/3")
        << "the quest window's row";
    items()->addItem("pp_1_2", 1);
    EXPECT_FALSE(pieces->questTaskCompleteStatus());
    items()->addItem("pp_1_3", 1);
    EXPECT_TRUE(pieces->questTaskCompleteStatus());

    // Registered while every piece is held: done at once.
    pieces->remove();
    taskRecordReset("pieces");
    EXPECT_TRUE(task("pieces")->questTaskCompleteStatus());
}

TEST_F(FeatureTasksTest, APuzzleTaskWorksFromItsPuzzleBeingReadyAndIsDoneByItsCompletion) {
    // NtfPuzzleReady is not mapped yet at this point, and the task must still register without it.
    EXPECT_FALSE(task("jigsaw")->questTaskCompleteStatus()) << "without the puzzles it waits";
    taskRecordReset("jigsaw");
    in.map<NtfPuzzleReady>().asSingleton();
    const auto jigsaw = task("jigsaw");
    // Makes a new Puzzle on each call. The ready signal and the completion below carry different
    // objects for puzzle_1, so the task has to match by name and not by identity.
    const auto puzzleNamed = [&](const std::string& name) {
        auto asset = in.getInstance<CommonAssets>()->getPuzzleItemAsset(name);
        return std::make_shared<Puzzle>(asset);
    };
    in.getInstance<NtfPuzzleReady>()->dispatch(std::make_shared<Puzzle>(nullptr));
    EXPECT_FALSE(jigsaw->inWork()) << "a puzzle without its item is no one's";
    in.getInstance<NtfPuzzleReady>()->dispatch(puzzleNamed("puzzle_1"));
    EXPECT_TRUE(jigsaw->inWork());
    // The puzzle in these parameters is null and the name is another one, so the task must cope
    // with a completion that has no puzzle object.
    in.getInstance<NtfPuzzleCompleted>()->dispatch(
        std::make_shared<PuzzleCompleteParams>(nullptr, "moon_map"));
    EXPECT_FALSE(jigsaw->questTaskCompleteStatus());
    in.getInstance<NtfPuzzleCompleted>()->dispatch(
        std::make_shared<PuzzleCompleteParams>(puzzleNamed("puzzle_1"), "puzzle_1"));
    EXPECT_TRUE(jigsaw->questTaskCompleteStatus());
    EXPECT_FALSE(jigsaw->inWork());
}

TEST_F(FeatureTasksTest, ACollectionTaskIsDoneByItsCollectionAlsoWhenCollectedBefore) {
    const auto shells = task("shells");
    in.getInstance<NtfCollectionReady>()->dispatch("others");
    EXPECT_FALSE(shells->inWork());
    in.getInstance<NtfCollectionReady>()->dispatch("shells");
    EXPECT_TRUE(shells->inWork());
    in.getInstance<NtfCollectionCompleted>()->dispatch("others");
    EXPECT_FALSE(shells->questTaskCompleteStatus());
    in.getInstance<NtfCollectionCompleted>()->dispatch("shells");
    EXPECT_TRUE(shells->questTaskCompleteStatus());
    EXPECT_FALSE(shells->inWork());
    shells->remove();

    taskRecordReset("shells");
    // Collected through the collections while no shells task is registered, so the completion
    // signal has passed before the new task exists. The task has to look the collection up when it
    // registers.
    in.getInstance<Collections>()->collectCollection("shells");
    EXPECT_TRUE(task("shells")->questTaskCompleteStatus()) << "collected before the quest";
}

// A game that does not count uses up one attempt in the task's room only, never past the
// maximum, so the task's own picture comes when they are used up.
TEST_F(FeatureTasksTest, AMiniGameTaskIsDoneOnlyByAWinInItsRoom) {
    const auto pairs = task("pairs");
    in.getInstance<NtfMiniGameComplited>()->dispatch(true);
    EXPECT_FALSE(pairs->questTaskCompleteStatus()) << "no room is open";
    EXPECT_EQ(pairs->attemptsCount(), 1);
    // The attempts go 1, 1, 2, 2: the warehouse game does not count, the first pier game uses one
    // up, and the second meets the maximum of 2 and changes nothing.
    for (const char* name : {"warehouse", "pier", "pier"}) {
        in.getInstance<OpenedRoom>()->openRoom(std::make_shared<PlayRoomInfo>(room(name)));
        in.getInstance<NtfMiniGameComplited>()->dispatch(false);
        EXPECT_FALSE(pairs->questTaskCompleteStatus()) << name;
    }
    EXPECT_EQ(pairs->attemptsCount(), 2) << "one for the pier's first game, none past the maximum";
    // The pier is still the open room from the last turn of the loop. Having no attempts left does
    // not keep a win from completing the task.
    in.getInstance<NtfMiniGameComplited>()->dispatch(true);
    EXPECT_TRUE(pairs->questTaskCompleteStatus());
}

TEST_F(FeatureTasksTest, AnExchangePointTaskWorksWhileTheMapSaysSoAndLeavesWorkWithItsTrade) {
    const auto trade = task("trade");
    in.getInstance<NtfSnetchenInWorkStatus>()->dispatch(snetchen("ivan"), true);
    EXPECT_FALSE(trade->inWork());
    // The dispatched asset is not the story's own but a new one with the same character, and the
    // task still goes into work.
    in.getInstance<NtfSnetchenInWorkStatus>()->dispatch(snetchen("marta"), true);
    EXPECT_TRUE(trade->inWork());
    in.getInstance<NtfSnetchenItemPurchased>()->dispatch(snetchen("ivan"));
    EXPECT_FALSE(trade->questTaskCompleteStatus());
    in.getInstance<NtfSnetchenItemPurchased>()->dispatch(snetchen("marta"));
    EXPECT_TRUE(trade->questTaskCompleteStatus());
    EXPECT_FALSE(trade->inWork());
}

// A laboratory task works while its laboratory is open and is done by taking a research of
// its target blueprint, wherever the research ran; another blueprint's does nothing.
TEST_F(FeatureTasksTest, ALaboratoryTaskWorksInItsLaboratoryAndIsDoneByItsBlueprintsResearchTaken) {
    // Each notification is mapped only if the story has not done so already, which avoids a second
    // mapping. This has to come before the task registers and starts listening.
    if (!in.hasMapping<NtfCraftRemoved>()) in.map<NtfCraftRemoved>().asSingleton();
    if (!in.hasMapping<NtfNotHOGRoomOpened>()) in.map<NtfNotHOGRoomOpened>().asSingleton();
    if (!in.hasMapping<NtfNotHOGRoomClosed>()) in.map<NtfNotHOGRoomClosed>().asSingleton();
    // Builds a research of the named blueprint without going through a laboratory, so the
    // blueprint's name is what sets one research apart from another.
    const auto research = [&](const std::string& blueprint) {
        return std::make_shared<CraftItem>(
            std::make_shared<CraftBlueprintItemAsset>(
                recordtest::scope(), recordtest::json(R"({"name": ")" + blueprint +
                                                      R"(", "type": "blueprint", "craftTime": 60})")),
            0, 0, *loop);
    };
    const auto chart = task("chart");
    in.getInstance<NtfNotHOGRoomOpened>()->dispatch(room("warehouse"));
    EXPECT_FALSE(chart->inWork());
    in.getInstance<NtfNotHOGRoomOpened>()->dispatch(room("pier"));
    EXPECT_TRUE(chart->inWork());
    in.getInstance<NtfNotHOGRoomClosed>()->dispatch(room("pier"));
    EXPECT_FALSE(chart->inWork());

    // The task is out of work here, since its room was closed just before. Neither another
    // blueprint's research nor a null one may complete it.
    in.getInstance<NtfCraftRemoved>()->dispatch(research("bp_lens"));
    in.getInstance<NtfCraftRemoved>()->dispatch(nullptr);
    EXPECT_FALSE(chart->questTaskCompleteStatus());
    // Opened again so that the completion is seen to take the task out of work, and not just the
    // closing of the room.
    in.getInstance<NtfNotHOGRoomOpened>()->dispatch(room("pier"));
    in.getInstance<NtfCraftRemoved>()->dispatch(research("bp_chart"));
    EXPECT_TRUE(chart->questTaskCompleteStatus());
    EXPECT_FALSE(chart->inWork());
    in.getInstance<NtfNotHOGRoomOpened>()->dispatch(room("pier"));
    EXPECT_FALSE(chart->inWork()) << "a done task works no more";
}
