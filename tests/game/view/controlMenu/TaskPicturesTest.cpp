/*
 * Checks which picture addresses TaskPictures gives for a quest task: its icon, preview, tile and
 * corner picture, and the placeholder where no usable address comes out. Each task is read from a
 * short JSON entry through taskOf, as part of a quest of its own. What depends on the state of the
 * game, such as an anomaly's picture or whether an item is shown yet, comes in through the
 * functions of Lookups, which each test fills as far as its tasks need them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"

namespace game {
namespace {

const std::string PLACEHOLDER = TaskPictures::PLACEHOLDER;

class TaskPicturesTest : public testing::Test {
protected:
    // The task of a one-task quest read from `entry`; the quest is kept with the test.
    std::shared_ptr<QuestTaskAsset> taskOf(const std::string& entry) {
        // The entry becomes the only element of the task list, so front() below is the task that
        // was asked for. If the record is of another type the cast gives null, which the table
        // test checks before it goes on.
        auto quest = std::make_shared<QuestAsset>(
            recordtest::scope("case_1"), recordtest::json(R"({"name": "q", "task": [)" + entry + "]}"),
            QuestAsset::Location{platform::core::Value("case_1")});
        _quests.push_back(quest);
        return std::dynamic_pointer_cast<QuestTaskAsset>(quest->tasks()->list().front());
    }

private:
    // Tests hold tasks, not quests, so the quests behind them are kept here until the test ends.
    std::vector<std::shared_ptr<QuestAsset>> _quests;
};

TEST_F(TaskPicturesTest, IconsAndPreviewsFollowTheTaskKind) {
    // Only the two functions that the table's tasks call for are set; the item functions stay
    // empty, as no row holds an item task.
    TaskPictures::Lookups lookups;
    lookups.anomalyPicture = [](const std::string& name) {
        return name == "frost" ? "anomaly/frost.png" : "";
    };
    // The last row names no room of its own: its icon, pier_pin.png, comes from this answer.
    lookups.repeatedRoom = [] { return std::string("pier"); };
    // One row: the task's JSON and the addresses expected for it. The JSON also serves as the
    // failure message, to tell which row went wrong.
    struct Case {
        const char* task;
        std::string icon;
        std::string preview;
        std::string tile;
    };
    // Rows 0, 2 and 3 (room, mode, anomaly) are used again by position after the loop, so new rows
    // belong at the end. The three minigame rows share a tile, while their icon depends on the
    // room's name: "pair_hexagon" gives the pair icon, and "square", which fits no known kind,
    // gives the placeholder.
    const std::vector<Case> cases = {
        {R"({"name": "t", "type": "room", "roomID": "pier"})", "common/icons/pier_pin.png",
         "common/loca_previews/pier.png", "common/task_icons/default.png"},
        {R"({"name": "t", "type": "anyroom"})", PLACEHOLDER, "common/icons/puzzles.png",
         "common/task_icons/default.png"},
        {R"({"name": "t", "type": "mode", "roomID": "pier", "roomMode": "night"})",
         "common/icons/mode_night.png", "common/loca_previews/pier.png", "common/task_icons/mode_night.png"},
        {R"({"name": "t", "type": "anomaly", "roomID": "pier", "anomaly": "frost"})", "anomaly/frost.png",
         "common/loca_previews/pier.png", "common/task_icons/anomaly.png"},
        {R"({"name": "t", "type": "puzzlePiece", "puzzleID": "p"})", "common/icons/puzzlePiece.png",
         "common/icons/puzzles.png", "common/task_icons/puzzle.png"},
        {R"({"name": "t", "type": "minigame", "roomID": "room_minigame_hexagon"})",
         "common/icons/game_think_pin.png", "common/icons/Hexagons.png", "common/task_icons/minigame.png"},
        {R"({"name": "t", "type": "minigame", "roomID": "pair_hexagon"})", "common/icons/game_pair_pin.png",
         "common/loca_previews/pair_hexagon.png", "common/task_icons/minigame.png"},
        {R"({"name": "t", "type": "minigame", "roomID": "square"})", PLACEHOLDER,
         "common/loca_previews/square.png", "common/task_icons/minigame.png"},
        {R"({"name": "t", "type": "research", "roomID": "lab"})", "common/icons/lab_pin.png",
         "app:/common/crafters/lab_prev.png", "common/task_icons/research.png"},
        {R"({"name": "t", "type": "snetchen", "snetchenName": "oleg"})", "common/snetchens/oleg.png",
         "common/snetchens/oleg_prev.png", "common/task_icons/snetchen.png"},
        {R"({"name": "t", "type": "repeated"})", "common/icons/pier_pin.png", "common/icons/repeated.png",
         "common/task_icons/repeated.png"},
    };
    for (const Case& c : cases) {
        const auto task = taskOf(c.task);
        ASSERT_NE(task, nullptr) << c.task;
        // Of the three calls the icon alone takes the lookups; preview and tile follow from the
        // task's record.
        EXPECT_EQ(TaskPictures::iconSource(*task, lookups), c.icon) << c.task;
        EXPECT_EQ(TaskPictures::previewSource(*task), c.preview) << c.task;
        EXPECT_EQ(TaskPictures::tileIcon(*task, false), c.tile) << c.task;
    }
    // A character quest's tile and preview, whatever its task.
    const auto room = taskOf(cases.front().task);
    // The same task gave default.png in the loop, where the flag was false, so the flag goes
    // before the task's kind.
    EXPECT_EQ(TaskPictures::tileIcon(*room, true), "common/task_icons/character_quest.png");
    EXPECT_EQ(TaskPictures::characterPreview("vera"), "common/chars_previews/vera.png");
    // Only the mode and anomaly icons answer a tap.
    EXPECT_EQ(TaskPictures::iconHint(*taskOf(cases[2].task)), "window_quest/tips/mode");
    EXPECT_EQ(TaskPictures::iconHint(*taskOf(cases[3].task)), "window_quest/tips/anomaly");
    EXPECT_EQ(TaskPictures::iconHint(*room), "");
}

TEST_F(TaskPicturesTest, AnItemTaskShowsItsItemOnlyOnceItIsShown) {
    const auto task = taskOf(
        R"({"name": "t", "type": "item", "roomID": ["pier"], "specialItem": {"itemID": "anchor", "show": false}})");
    // The lookup below captures this by reference, so changing it later alters the answer for the
    // same task and the same lookups.
    bool shown = false;
    TaskPictures::Lookups lookups;
    lookups.itemPicture = [](const std::string& id) { return "items/" + id + ".png"; };
    lookups.itemShown = [&shown] { return shown; };
    EXPECT_EQ(TaskPictures::iconSource(*task, lookups), PLACEHOLDER);
    EXPECT_EQ(TaskPictures::cornerPicture(*task, lookups), PLACEHOLDER);
    // The preview shows the room and does not wait for the item. The room's name comes from a list
    // here, ["pier"].
    EXPECT_EQ(TaskPictures::previewSource(*task), "common/loca_previews/pier.png");
    // Nothing is built anew: the next calls ask the lookup again, so no answer may be kept from
    // the calls above.
    shown = true;
    EXPECT_EQ(TaskPictures::iconSource(*task, lookups), "items/anchor.png");
    EXPECT_EQ(TaskPictures::cornerPicture(*task, lookups), "items/anchor.png");
}

TEST_F(TaskPicturesTest, ValuesThatAreNoPlainNamesAreNeverSpliced) {
    // Each value breaks one of the rules for a name: steps to a parent or the same folder, a
    // leading or doubled slash, a scheme, braces, a backslash, or no text at all. A single slash
    // inside the name is allowed, as the next check shows.
    for (const char* bad : {"../secret", "/etc/passwd", "http://evil.example/x", "a/../../b",
                            "{=$scale_factor}", "a\\b", "", "a//b", "app:/common/x", "./a"})
        EXPECT_EQ(TaskPictures::spliced("common/icons/", bad, "_pin.png"), PLACEHOLDER) << bad;
    EXPECT_EQ(TaskPictures::spliced("common/icons/", "harbour/pier", "_pin.png"),
              "common/icons/harbour/pier_pin.png");
    // Whole addresses from the project files: the application's or plain relative ones.
    EXPECT_TRUE(TaskPictures::plainAddress("app:/common/items/x.png"));
    EXPECT_TRUE(TaskPictures::plainAddress("anomaly/frost.png"));
    EXPECT_FALSE(TaskPictures::plainAddress("https://evil.example/x.png"));
    // The app: prefix does not excuse the rest of the address; a parent step is refused after it
    // too.
    EXPECT_FALSE(TaskPictures::plainAddress("app:/../x.png"));
    TaskPictures::Lookups lookups;
    // An address that a lookup returns is checked like one from the project files, so the icon
    // falls back to the placeholder.
    lookups.anomalyPicture = [](const std::string&) { return "file:///etc/passwd"; };
    EXPECT_EQ(
        TaskPictures::iconSource(*taskOf(R"({"name": "t", "type": "anomaly", "roomID": "pier"})"), lookups),
        PLACEHOLDER);
    // The same holds for a room's name when it comes through a whole task and not through spliced
    // directly.
    EXPECT_EQ(
        TaskPictures::iconSource(*taskOf(R"({"name": "t", "type": "room", "roomID": "../../x"})"), lookups),
        PLACEHOLDER);
}

}  // namespace
}  // namespace game
