#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../controlMenu/TasksMenuFixture.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/notify/NtfAnimateQuestIcon.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/notify/NtfRoomOpenedPowerUps.h"
#include "game/notify/NtfShowMeHowRequested.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/view/windows/quest/QuestDropItemMediator.h"
#include "game/view/windows/quest/QuestDropItemView.h"
#include "game/view/windows/quest/QuestWindowMediator.h"
#include "game/view/windows/quest/QuestWindowView.h"
#include "game/view/windows/quest/TaskTargetMediator.h"
#include "game/view/windows/quest/TaskTargetView.h"
#include "platform/runtime/LocalStore.h"
#include "support/ContentDir.h"

using namespace game;
using hudtest::json;

namespace {

// The story runs 1.1 (a room task at the pier, then a puzzle task), then 1.2.
const char* const STORY = R"({"data": {
  "room": [{"name": "pier", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}]}]}],
  "gameLocation": [{"name": "pier", "roomProfile": ["pier"],
                    "onEvent": {"type": "quest", "status": "started", "value": "1.1"}}],
  "quest": [
    {"name": "1.1", "rewardExp": "50", "rewardMoney": "0",
     "task": [{"name": "t1", "type": "room", "roomID": "pier"}, {"name": "t2", "type": "puzzle", "puzzleID": "p1"}]},
    {"name": "1.2", "unlockAfterId": "1.1", "task": [{"name": "t1", "type": "room", "roomID": "pier"}]}
  ]
}})";

struct QuestWindowTest : taskstest::TasksMenuFixture {
    std::vector<std::string> heard;
    std::vector<platform::mvc::ScopedConnection> listening;

    void SetUp() override {
        TasksMenuFixture::SetUp();
        for (auto mapped : {&mapOnce<NtfRoomOpenedPowerUps>, &mapOnce<NtfNotHOGRoomOpened>,
                            &mapOnce<NtfUpdateMapPins>, &mapOnce<NtfShowMeHowRequested>})
            mapped(in);
        mediators->map<QuestWindowView>().toMediator<QuestWindowMediator>();
        mediators->map<TaskTargetView>().toMediator<TaskTargetMediator>();
        mediators->map<QuestDropItemView>().toMediator<QuestDropItemMediator>();
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/window_quest.json");
        installPack("common/x1/window_quest.zip", json::parse(file));
        listening.push_back(in.getInstance<NtfAnimateQuestIcon>()->add(
            [this](const std::shared_ptr<QuestAsset>& quest, int kind) {
                heard.push_back("icon " + quest->id().value_or("") + " " + std::to_string(kind));
            }));
        listening.push_back(in.getInstance<NtfGenerateDropItem>()->add([this](const std::string& what,
                                                                              uint32_t count, double life) {
            heard.push_back("pickup " + what + " " + std::to_string(count) + " " + std::to_string(int(life)));
        }));
        listening.push_back(in.getInstance<NtfRoomOpenedPowerUps>()->add(
            [this](const std::shared_ptr<PlayRoomProfile>&) { heard.push_back("enter window"); }));
    }
    void TearDown() override {
        listening.clear();
        TasksMenuFixture::TearDown();
    }
    template <class N>
    static void mapOnce(platform::mvc::Injector& injector) {
        if (!injector.hasMapping<N>()) injector.map<N>().asSingleton();
    }
    std::shared_ptr<QuestWindowView> openQuest(const std::string& id) {
        auto window = std::make_shared<QuestWindowView>(quest(id));
        windows->addWindow(window);
        EXPECT_TRUE(until([&] {
            advance(0.05);
            return window->isWindowReady();
        }));
        return window;
    }
    void press(QuestWindowView& window, const char* button) {
        auto* found = window.part<UIButton>(button);
        ASSERT_NE(found, nullptr) << button;
        found->onClick().dispatch(found);
    }
    platform::core::Value started() { return registry->open("rur3")->get(QuestWindowMediator::STARTED_KEY); }
};

}  // namespace

// The window's own texts carry the repeated quests' "side_" prefix; a story quest's texts
// are under "quest/". A row without its running task reads as nothing done.
TEST_F(QuestWindowTest, TextKeysAndTaskProgressFollowTheQuestsKind) {
    startStory(STORY);
    const auto story = quest("1.1");
    EXPECT_EQ(QuestWindowMediator::textPath(*story), "quest/1.1");
    EXPECT_EQ(QuestWindowMediator::suffix(*story), "");
    for (const auto& state :
         {QuestWindowMediator::BEGIN, QuestWindowMediator::IN_PROGRESS, QuestWindowMediator::COMPLETE})
        EXPECT_EQ(QuestWindowMediator::buttonKey(*story, state), "window_quest/btn_" + state + "/text");
    const auto& room = *running("1.1")->tasksAssets().front();
    EXPECT_EQ(TaskTargetMediator::countText(room, false, 0, nullptr), "0/1");
    EXPECT_EQ(TaskTargetMediator::countText(room, true, 0, nullptr), "1/1");
}

// Opening stores the started flags' object; "begin" sets the flag, sends the player to the
// pier's enter window 500 ms later (the window has gone by then) and tells the menu.
TEST_F(QuestWindowTest, BeginStartsTheQuestAndGoesToTheRoomOfItsNextTask) {
    startStory(STORY);
    const auto window = openQuest("1.1");
    ASSERT_TRUE(started().isObject()) << "created on opening";
    EXPECT_TRUE(started().get("1.1").isNull());
    // The reward row always shows experience and money, also at 0.
    press(*window, "btn_quest");
    EXPECT_TRUE(started().get("1.1").asBoolean());
    EXPECT_EQ(heard, (std::vector<std::string>{"icon 1.1 -1"}));
    advance(1);
    wait(600);
    EXPECT_EQ(windows->getWindowByClass<QuestWindowView>(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"icon 1.1 -1", "enter window"}));
}

// With every task done the button claims: the sound, the pickups, the menu's icon, the
// quest completed and the next one running; the flag is cleared.
TEST_F(QuestWindowTest, TheClaimCompletesTheQuestAndTheNextOneRuns) {
    startStory(STORY);
    for (const auto& task : running("1.1")->tasks()) task->completeTask();
    const auto window = openQuest("1.1");
    press(*window, "btn_quest");
    EXPECT_EQ(heard, (std::vector<std::string>{"pickup exp 1 1500", "pickup cash 1 1500", "icon 1.1 1"}));
    EXPECT_NE(std::find(sounds().begin(), sounds().end(), QuestWindowMediator::NEW_QUEST_SOUND),
              sounds().end());
    EXPECT_TRUE(story()->isQuestCompleted(*quest("1.1")));
    EXPECT_NE(running("1.2"), nullptr);
    EXPECT_FALSE(started().get("1.1").isBoolean() && started().get("1.1").asBoolean());
}

// Closing a window in the "complete" state claims the quest too.
TEST_F(QuestWindowTest, CloseInTheCompleteStateClaims) {
    startStory(STORY);
    for (const auto& task : running("1.1")->tasks()) task->completeTask();
    const auto window = openQuest("1.1");
    press(*window, "btn_close");
    EXPECT_TRUE(story()->isQuestCompleted(*quest("1.1")));
}
