#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/cases/QuestTaskAnomalyAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskMiniGameAsset.h"
#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/model/room/roomMode/DefaultRoomController.h"

using namespace game;

namespace {

std::shared_ptr<QuestTaskAsset> task(const std::string& json) {
    const auto source = recordtest::json(json);
    const std::string type = source.get("type").toText();
    if (type == "minigame")
        return std::make_shared<QuestTaskMiniGameAsset>(recordtest::scope("case_1"), source);
    if (type == "anomaly")
        return std::make_shared<QuestTaskAnomalyAsset>(recordtest::scope("case_1"), source);
    if (type == "collection") return std::make_shared<QuestTaskAsset>(recordtest::scope("case_1"), source);
    return std::make_shared<QuestTaskRoomAsset>(recordtest::scope("case_1"), source);
}

// The first running task played in the won room decides what drops, whatever comes after it.
TEST(RoomTaskDropTest, TheFirstTaskPlayedInTheRoomGivesItsItem) {
    const std::string letter =
        R"({"name": "t1", "type": "mode", "roomID": "warehouse", "roomMode": "night", "animateItem": "old_letter"})";
    const std::string bare = R"({"name": "t2", "type": "room", "roomID": "warehouse"})";
    const std::string pier = R"({"name": "t3", "type": "room", "roomID": "pier", "animateItem": "shell_1"})";
    const std::string game =
        R"({"name": "t4", "type": "minigame", "roomID": "warehouse", "locationID": "warehouse", "animateItem": "comet_photo"})";
    const std::string frost =
        R"({"name": "t5", "type": "anomaly", "roomID": "warehouse", "anomaly": "frost", "animateItem": "rusty_anchor"})";
    const std::string shells = R"({"name": "t6", "type": "collection", "collectionID": "harbour_shells"})";
    const std::string anyRoom =
        R"({"name": "t7", "type": "anyroom", "roomMode": "shadows", "animateItem": "coffee"})";
    const std::string blank = R"({"name": "t8", "type": "room", "roomID": "warehouse", "animateItem": ""})";
    struct Case {
        std::vector<std::string> tasks;
        std::optional<std::string> drop;
    };
    const std::vector<Case> cases{
        {{letter}, "old_letter"},
        {{pier, shells, letter}, "old_letter"},  // other rooms and other kinds are passed over
        {{bare, letter}, std::nullopt},          // the first task of the room drops nothing
        {{blank, letter}, std::nullopt},
        {{game, letter}, "old_letter"},  // a mini-game task is not a room task
        {{frost}, "rusty_anchor"},       // an anomaly task is one
        {{anyRoom}, std::nullopt},       // a task naming no room names none of its items here
        {{pier}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<QuestTaskAsset>> tasks;
        for (const auto& json : c.tasks) tasks.push_back(task(json));
        tasks.push_back(nullptr);  // a task whose record is gone is no room task
        EXPECT_EQ(DefaultRoomController::taskDropItem(tasks, "warehouse"), c.drop)
            << (c.tasks.empty() ? "no task" : c.tasks.front());
    }
}

}  // namespace
