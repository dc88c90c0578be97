/*
 * Runs the Puzzles model on the profile fixture with a project of two puzzles. The tests act
 * through the item storage, through the model and through a puzzle object, then look at the
 * outcome from several sides: the model's answers, the stored table rows and the notifications
 * recorded on the way. Pieces are plain items, so adding or removing one is how a test moves a
 * puzzle between states.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../profile/ProfileFixture.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/PuzzleTableRecord.h"
#include "game/model/puzzles/PuzzleCompleteParams.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "game/notify/NtfPuzzleChanged.h"
#include "game/notify/NtfPuzzleCompleted.h"

using namespace game;

namespace {

// Puzzle 1 of thirteen pieces, its last one locked, kept under the first case by default;
// puzzle 2 of four, kept under the second case.
const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "puzzle_1", "type": "puzzle", "image": "items/p1.png", "assetUrl": "puzzles/one.zip",
     "piece": ["pp_1_1", "pp_1_2", "pp_1_3", "pp_1_4", "pp_1_5", "pp_1_6", "pp_1_7", "pp_1_8", "pp_1_9", "pp_1_10", "pp_1_11", "pp_1_12", "pp_1_13"], "lockedPiece": "pp_1_13"},
    {"name": "pp_1_1", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_2", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_3", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_4", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_5", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_6", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_7", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_8", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_9", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_10", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_11", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_12", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "pp_1_13", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_1"},
    {"name": "puzzle_2", "type": "puzzle", "image": "items/p2.png", "assetUrl": "puzzles/two.zip",
     "piece": ["pp_2_1", "pp_2_2", "pp_2_3", "pp_2_4"], "lockedPiece": "pp_2_4", "startCase": "case_2"},
    {"name": "pp_2_1", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_2"},
    {"name": "pp_2_2", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_2"},
    {"name": "pp_2_3", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_2"},
    {"name": "pp_2_4", "type": "puzzle_piece", "image": "items/p.png", "target": "puzzle_2"}
  ]
}})";

// Starts the model and logs its two notifications as text in order of arrival. Each entry joins
// the puzzle's name with what the model answers at that moment, such as "puzzle_1 unlocked" or
// "puzzle_2 1", so a notification sent before the model's state had changed would leave the wrong
// second half.
struct PuzzlesTest : profiletest::ProfileFixture {
    std::vector<std::string> changed;
    std::vector<std::string> completed;

    void SetUp() override {
        project = PROJECT;
        ProfileFixture::SetUp();
        // These must be mapped before the listeners below ask for them. They are singletons
        // because the tests fetch the model anew at each call and count on its state lasting, and
        // because a listener has to sit on the same notification object that the model dispatches.
        in.map<NtfPuzzleChanged>().asSingleton();
        in.map<NtfPuzzleCompleted>().asSingleton();
        in.map<Puzzles>().asSingleton();
        start();
        // Each receiver reads the model as it is during the notification.
        listening.push_back(
            in.getInstance<NtfPuzzleChanged>()->add([this](const std::shared_ptr<Puzzle>& puzzle) {
                const std::string id = *puzzle->asset()->id();
                changed.push_back(id + (puzzles()->isLocked(id) ? " locked" : " unlocked"));
            }));
        listening.push_back(in.getInstance<NtfPuzzleCompleted>()->add(
            [this](const std::shared_ptr<PuzzleCompleteParams>& params) {
                completed.push_back(params->name() + " " + std::to_string(puzzles()->getCollectedCount()));
            }));
    }
    std::shared_ptr<Puzzles> puzzles() { return in.getInstance<Puzzles>(); }
    // The row under the key text "case:puzzle", which must be there.
    std::shared_ptr<PuzzleTableRecord> record(const std::string& caseId, const std::string& id) {
        // The key text is looked up first so that a missing row is reported by name. That check
        // does not stop the helper, so the record is still requested, with the case before the
        // puzzle as in the key.
        const auto table = in.getInstance<DataStorage>()->getTable(DataTableType::PUZZLE);
        EXPECT_TRUE(table->source().has(caseId + ":" + id)) << caseId << ":" << id;
        return std::static_pointer_cast<PuzzleTableRecord>(
            table->getRecord({platform::core::Value(caseId), platform::core::Value(id)}));
    }
};

// Nothing is added or unlocked beforehand, so the rows found here come from start-up alone.
TEST_F(PuzzlesTest, EachPuzzleGetsItsLockedRecordUnderItsStartCase) {
    ASSERT_EQ(puzzles()->puzzles().size(), 2u);
    for (const auto& [caseId, id] :
         std::vector<std::pair<std::string, std::string>>{{"case_1", "puzzle_1"}, {"case_2", "puzzle_2"}}) {
        SCOPED_TRACE(id);
        const auto row = record(caseId, id);
        // Ends the test on a null or absent row, because the checks after it dereference the
        // pointer.
        ASSERT_TRUE(row && row->isExists());
        EXPECT_TRUE(row->locked());
        EXPECT_FALSE(row->collected());
    }
    // Compares pointers: both lookups must lead to the same puzzle object, not to two equal ones.
    EXPECT_EQ(puzzles()->getPuzzleByURL("puzzles/two.zip"), puzzles()->getPuzzle("puzzle_2"));
    // A name of no puzzle: locked, not collected, and nothing to change.
    EXPECT_TRUE(puzzles()->isLocked("puzzle_9"));
    EXPECT_FALSE(puzzles()->isCollected("puzzle_9"));
    puzzles()->unlockPuzzle("puzzle_9");
    puzzles()->collectPuzzle("puzzle_9");
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(completed.empty());
}

TEST_F(PuzzlesTest, TheFirstPieceUnlocksItsPuzzleOnceAndTheCountFollowsThePieces) {
    // The piece is the fourth in the puzzle's list, so what unlocks the puzzle is the first piece
    // to arrive, whatever its place. No call to the model is made here; the added item alone sets
    // it off.
    items()->addItem("pp_1_4", 1, true);
    EXPECT_EQ(changed, std::vector<std::string>{"puzzle_1 unlocked"});
    EXPECT_FALSE(record("case_1", "puzzle_1")->locked());
    EXPECT_TRUE(puzzles()->isLocked("puzzle_2"));
    bool unlockCase = false;
    // Other cases may be pending as well, so one line beginning with "puzzle_unlocked" is enough;
    // a match further along a line does not count.
    for (const std::string& line : pendingCases())
        unlockCase = unlockCase || line.find("puzzle_unlocked") == 0;
    EXPECT_TRUE(unlockCase) << "unlocked inside its change-log case";
    // Four more pieces join pp_1_4, the locked pp_1_13 among them. It counts like the others,
    // which makes five of thirteen, or "5/13".
    for (const char* piece : {"pp_1_1", "pp_1_2", "pp_1_3", "pp_1_13"}) items()->addItem(piece, 1, true);
    EXPECT_EQ(changed.size(), 1u) << "later pieces change nothing";
    EXPECT_EQ(puzzles()->countAddedPieces("puzzle_1"), 5);
    EXPECT_EQ(puzzles()->formatCountTxt("puzzle_1"), "5/13");
}

TEST_F(PuzzlesTest, ARandomPieceIsAnyMissingOneButTheLockedEvenly) {
    for (const char* piece : {"pp_2_1", "pp_2_2", "pp_2_3"}) items()->addItem(piece, 1, true);
    puzzles()->addRandomPiece("puzzle_2");
    EXPECT_FALSE(puzzles()->haveNewPiece()) << "only the locked piece is missing: nothing is given";
    EXPECT_EQ(items()->getItemCount("pp_2_4"), 0);
    // Takes the three back, so that each of them is missing again when the draws begin.
    for (const char* piece : {"pp_2_1", "pp_2_2", "pp_2_3"}) items()->removeItem(piece, 1);

    std::map<std::string, int> given;
    for (int draw = 0; draw < 600; ++draw) {
        puzzles()->addRandomPiece("puzzle_2");
        for (const char* piece : {"pp_2_1", "pp_2_2", "pp_2_3"})
            if (items()->getItemCount(piece) > 0) {
                ++given[piece];
                // The drawn piece is removed at once, so every draw chooses among the same three.
                // Without this the pieces would run out after three draws and the shares would
                // mean nothing.
                items()->removeItem(piece, 1);
            }
    }
    for (const char* piece : {"pp_2_1", "pp_2_2", "pp_2_3"}) {
        // With 600 draws over three pieces each is expected 200 times, with a standard deviation
        // of about 11.5 (the root of 600 * 1/3 * 2/3). The bounds lie more than four deviations
        // away, so an even draw very rarely fails by chance.
        EXPECT_GT(given[piece], 150) << piece;
        EXPECT_LT(given[piece], 250) << piece;
    }
    // A draw that gave nothing, or gave the locked piece, would pull the sum below 600; one that
    // gave two different pieces would push it above.
    EXPECT_EQ(given["pp_2_1"] + given["pp_2_2"] + given["pp_2_3"], 600) << "one piece a draw";
    // The flag stays set although the drawn pieces have been removed again; it is resetPieces that
    // clears it.
    EXPECT_TRUE(puzzles()->haveNewPiece());
    puzzles()->resetPieces();
    EXPECT_FALSE(puzzles()->haveNewPiece());
}

// Two ways of collecting are compared: setCollected on the puzzle announces even when repeated,
// while collectPuzzle by name stays silent once the puzzle is collected.
TEST_F(PuzzlesTest, CollectingStoresOnceAndAnnouncesEveryTime) {
    int writes = 0;
    listening.push_back(in.getInstance<NtfDataStorageRecordUpdate>()->add(
        [&](const std::shared_ptr<TableRecord>&, const std::string& column, const platform::core::Value&) {
            if (column == "collected") ++writes;
        }));
    const auto puzzle = puzzles()->getPuzzle("puzzle_2");
    puzzle->setCollected(true);
    // Taken as a baseline because the number of updates a single store sends is not fixed here;
    // what matters is that the second call adds none.
    const int stored = writes;
    EXPECT_GT(stored, 0);
    puzzle->setCollected(true);
    EXPECT_EQ(writes, stored) << "collected already: nothing is stored";
    // The count after the name is 1 both times, so the puzzle is already counted when the first
    // announcement arrives and is not counted twice by the second.
    EXPECT_EQ(completed, (std::vector<std::string>{"puzzle_2 1", "puzzle_2 1"}));
    EXPECT_TRUE(record("case_2", "puzzle_2")->collected());
    puzzles()->collectPuzzle("puzzle_2");
    EXPECT_EQ(completed.size(), 2u) << "collecting a collected puzzle by name does nothing";
}

// The flag is read after each explicit check: three pieces of four leave it false, and the fourth,
// which is the locked one, makes it true.
TEST_F(PuzzlesTest, TheAllPiecesCheckLooksOnlyAtPuzzlesNotCollected) {
    for (const char* piece : {"pp_2_1", "pp_2_2", "pp_2_3"}) items()->addItem(piece, 1, true);
    puzzles()->puzzlecomplate("puzzle_2");
    EXPECT_FALSE(puzzles()->pathPuzzle());
    items()->addItem("pp_2_4", 1, true);
    puzzles()->puzzlecomplate("puzzle_2");
    EXPECT_TRUE(puzzles()->pathPuzzle());
    puzzles()->collectPuzzle("puzzle_2");
    // With this piece gone a fresh check would find three of four and give false, so a flag that
    // is still true shows that the collected puzzle was passed over.
    items()->removeItem("pp_2_4", 1);
    puzzles()->puzzlecomplate("puzzle_2");
    EXPECT_TRUE(puzzles()->pathPuzzle()) << "a collected puzzle leaves the flag as it was";
}

}  // namespace
