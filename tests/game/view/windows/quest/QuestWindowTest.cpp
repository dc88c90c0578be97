#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../controlMenu/TasksMenuFixture.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/collections/CollectionQuests.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/ScreenClasses.h"
#include "game/model/screens/queue/inter/IIntermediateScreenParam.h"
#include "game/model/screens/queue/inter/IntermediateScreenDisplayParam.h"
#include "game/model/screens/queue/inter/IntermediateScreenDusplayOn.h"
#include "game/model/showmehow/ShowMeHowState.h"
#include "game/notify/NtfAnimateQuestIcon.h"
#include "game/notify/NtfCollectionReady.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfNavigateTo.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/notify/NtfQuestTaskCompleted.h"
#include "game/notify/NtfRoomOpenedPowerUps.h"
#include "game/notify/NtfShowMeHowRequested.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/view/FaderEffector.h"
#include "game/view/controlMenu/tasksMenu/TaskImageMediators.h"
#include "game/view/controlMenu/tasksMenu/TaskImageViews.h"
#include "game/view/laboratory/interview/InterviewWindowView.h"
#include "game/view/laboratory/puzzles/PuzzleContentView.h"
#include "game/view/playerRoom/PlayerRoomNavigator.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "game/view/windows/quest/QuestDropItemMediator.h"
#include "game/view/windows/quest/QuestDropItemView.h"
#include "game/view/windows/quest/QuestWindowMediator.h"
#include "game/view/windows/quest/QuestWindowView.h"
#include "game/view/windows/quest/TaskTargetMediator.h"
#include "game/view/windows/quest/TaskTargetView.h"
#include "platform/core/Log.h"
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
    {"name": "1.2", "unlockAfterId": "1.1", "task": [{"name": "t1", "type": "room", "roomID": "pier"}]},
    {"name": "r.4", "unlockAfterId": "never", "rewardExp": "0", "rewardMoney": "0",
     "task": [{"name": "t1", "type": "anyroom", "rewardID": "lamp"},
              {"name": "t2", "type": "anyroom", "rewardID": "lamp"},
              {"name": "t3", "type": "anyroom", "rewardID": "unknown_item"},
              {"name": "t4", "type": "anyroom", "rewardID": "hard"}]},
    {"name": "r.6", "unlockAfterId": "never", "rewardExp": "120", "rewardMoney": "35",
     "task": [{"name": "t1", "type": "anyroom", "rewardID": "lamp"},
              {"name": "t2", "type": "anyroom", "rewardID": "chest_auto"},
              {"name": "t3", "type": "anyroom", "rewardID": "magnifier"},
              {"name": "t4", "type": "anyroom", "rewardID": "lamp"}]},
    {"name": "empty", "unlockAfterId": "never", "task": []}
  ]
}})";

struct QuestWindowTest : taskstest::TasksMenuFixture {
    std::vector<std::string> heard;
    std::vector<platform::mvc::ScopedConnection> listening;

    void SetUp() override {
        TasksMenuFixture::SetUp();
        for (auto mapped :
             {&mapOnce<NtfRoomOpenedPowerUps>, &mapOnce<NtfNotHOGRoomOpened>, &mapOnce<NtfUpdateMapPins>,
              &mapOnce<NtfShowMeHowRequested>, &mapOnce<NtfInterviewEnd>})
            mapped(in);
        mediators->map<QuestWindowView>().toMediator<QuestWindowMediator>();
        mediators->map<TaskTargetView>().toMediator<TaskTargetMediator>();
        mediators->map<QuestDropItemView>().toMediator<QuestDropItemMediator>();
        mediators->map<TaskImageView>().toMediator<TaskImageMediator>();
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
    // The containers named `name` under `root`, in display order.
    static std::vector<const platform::display::DisplayObjectContainer*> descendants(
        const platform::display::DisplayObjectContainer& root, const std::string& name) {
        std::vector<const platform::display::DisplayObjectContainer*> found;
        for (int i = 0; i < root.numChildren(); ++i)
            if (const auto* child = dynamic_cast<const platform::display::DisplayObjectContainer*>(
                    root.getChildAt(i).get())) {
                if (child->name() == name) found.push_back(child);
                const auto below = descendants(*child, name);
                found.insert(found.end(), below.begin(), below.end());
            }
        return found;
    }
    void close(const std::shared_ptr<QuestWindowView>& window) {
        windows->removeWindow(window);
        EXPECT_TRUE(until([&] {
            advance(0.05);
            return windows->windowsStack().empty();
        }));
    }
    // The reward row's slots as "item count" ("picture count" without an item).
    std::vector<std::string> rewards(QuestWindowView& window) {
        auto* panel = dynamic_cast<platform::display::DisplayObjectContainer*>(
            window.part<platform::display::DisplayObject>("reward_panel"));
        auto* area = panel ? dynamic_cast<UIScrollArea*>(panel->getChildByName("drop_list")) : nullptr;
        std::vector<std::string> slots;
        if (!area || !area->scroll() || area->scroll()->content().numChildren() == 0) return slots;
        auto* row = dynamic_cast<platform::display::DisplayObjectContainer*>(
            area->scroll()->content().getChildAt(0).get());
        for (int i = 0; row && i < row->numChildren(); ++i)
            if (const auto* slot = dynamic_cast<const QuestDropItemView*>(row->getChildAt(i).get()))
                slots.push_back(
                    (slot->asset() ? slot->asset()->id().value_or("") : slot->directURL().value_or("")) +
                    " " + std::to_string(slot->count()));
        return slots;
    }
    bool arrowsShown(QuestWindowView& window) {
        auto* panel = dynamic_cast<platform::display::DisplayObjectContainer*>(
            window.part<platform::display::DisplayObject>("reward_panel"));
        auto* prev = panel ? panel->getChildByName("btn_prev_task") : nullptr;
        auto* next = panel ? panel->getChildByName("btn_next_task") : nullptr;
        EXPECT_TRUE(prev && next);
        EXPECT_EQ(prev && prev->visible(), next && next->visible());
        return prev && prev->visible();
    }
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
    // The picture of the task the quest is at, with its own mediator.
    auto* panel = dynamic_cast<platform::display::DisplayObjectContainer*>(
        window->part<platform::display::DisplayObject>("quest_panel"));
    auto* image =
        panel ? dynamic_cast<platform::display::DisplayObjectContainer*>(panel->getChildByName("quest_image"))
              : nullptr;
    ASSERT_NE(image, nullptr);
    std::vector<const TaskImageView*> pictures;
    for (int i = 0; i < image->numChildren(); ++i)
        if (const auto* picture = dynamic_cast<const TaskImageView*>(image->getChildAt(i).get()))
            pictures.push_back(picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures.front()->taskAsset()->id(), "t2");
    EXPECT_TRUE(mediators->isMediated(*pictures.front()));
    // Each task row holds its icon inside the image's frame, also after a refresh.
    in.getInstance<NtfQuestTaskCompleted>()->dispatch(running("1.1")->tasks().front());
    const auto rows = descendants(*window, "item_image");
    ASSERT_EQ(rows.size(), 2u);
    for (const auto* row : rows) {
        EXPECT_NE(row->getChildByName("frame"), nullptr);
        int icons = 0;
        for (int i = 0; i < row->numChildren(); ++i)
            icons += dynamic_cast<const TaskIconView*>(row->getChildAt(i).get()) != nullptr;
        EXPECT_EQ(icons, 1);
    }
    EXPECT_EQ(started().find("1.1"), nullptr);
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

// The reward row: experience and money always, also at 0; each task's known item that
// drops (a plain item twice when two tasks give it), a chest by its content; the arrows
// from five slots on.
TEST_F(QuestWindowTest, TheRewardRowShowsExperienceMoneyAndTheTasksItems) {
    startStory(STORY);
    const std::string exp = QuestWindowMediator::EXP_IMAGE;
    const struct {
        const char* quest;
        std::vector<std::string> slots;
        bool arrows;
    } cases[] = {
        {"r.4", {exp + " 0", "soft 0", "lamp 1", "lamp 1"}, false},
        {"r.6", {exp + " 120", "soft 35", "lamp 1", "salt 1", "magnifier 1", "lamp 1"}, true},
    };
    for (const auto& c : cases) {
        const auto window = openQuest(c.quest);
        EXPECT_EQ(rewards(*window), c.slots) << c.quest;
        EXPECT_EQ(arrowsShown(*window), c.arrows) << c.quest;
        close(window);
    }
}

// A quest that runs in neither the case nor the side quests: the press plays the click,
// tells the menu the quest was looked at and leaves the window open; in "begin" it has set
// the started flag. A quest without tasks can be begun (the flag is set), not claimed.
TEST_F(QuestWindowTest, AQuestThatDoesNotRunStaysOpenAndOneWithoutTasksBegins) {
    startStory(STORY);
    for (const char* id : {"r.4", "empty"}) {
        heard.clear();
        const auto window = openQuest(id);
        press(*window, "btn_quest");
        EXPECT_TRUE(started().get(id).isBoolean() && started().get(id).asBoolean()) << id;
        EXPECT_EQ(heard, (std::vector<std::string>{std::string("icon ") + id + " -1"}));
        EXPECT_NE(std::find(sounds().begin(), sounds().end(), BaseWindowMediator::CLICK_SOUND),
                  sounds().end());
        advance(1);
        wait(600);
        EXPECT_EQ(windows->getWindowByClass<QuestWindowView>(), window) << id << " stays open";
        close(window);
    }
}

namespace {

// A collection quest, then a puzzle quest, then quest "2", after which the package comes.
const char* const ERRANDS = R"({"data": {
  "item": [{"name": "ben_package", "image": "items/ben_package.png", "limit": 5}],
  "room": [{"name": "pier", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}]}]}],
  "gameLocation": [{"name": "pier", "roomProfile": ["pier"],
                    "onEvent": {"type": "quest", "status": "started", "value": "c.1"}}],
  "quest": [
    {"name": "c.1", "task": [{"name": "t1", "type": "collection", "collectionID": "harbour_shells"}]},
    {"name": "p.1", "unlockAfterId": "c.1", "task": [{"name": "t1", "type": "puzzle", "puzzleID": "p1"}]},
    {"name": "2", "unlockAfterId": "p.1", "task": [{"name": "t1", "type": "room", "roomID": "pier"}]}
  ]
}})";

// An interview waiting for the map.
struct WaitingInterview final : IIntermediateScreenParam {
    WaitingInterview() {
        _params.push_back(std::make_shared<IntermediateScreenDisplayParam>(
            LocationType::MAP, IntermediateScreenDusplayOn::ENTER));
    }
    const LocationType& location() const override { return LocationType::INTERVIEW; }
    const ScreenData& data() const override { return _data; }
    const DisplayParams& displayParams() const override { return _params; }
    ScreenData _data;
    DisplayParams _params;
};

struct QuestGoToTest : QuestWindowTest {
    std::vector<std::string> logged;
    void SetUp() override {
        QuestWindowTest::SetUp();
        platform::core::Log::setSink(
            [this](platform::core::LogLevel, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        platform::core::Log::setSink({});
        QuestWindowTest::TearDown();
    }
    bool loggedLike(const std::string& part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    template <class W>
    std::shared_ptr<W> waiting() const {
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& each : *list)
                if (auto found = std::dynamic_pointer_cast<W>(each)) return found;
        return nullptr;
    }
    void claim(const std::string& id) {
        for (const auto& task : running(id)->tasks()) task->completeTask();
        const auto window = openQuest(id);
        press(*window, "btn_quest");
    }
};

}  // namespace

// A collection task's go-to opens the collections window on its collection, once the quest
// window has gone.
TEST_F(QuestGoToTest, ACollectionTaskOpensTheCollectionsWindowOnItsCollection) {
    startStory(ERRANDS);
    const auto window = openQuest("c.1");
    press(*window, "btn_quest");
    const auto collections = waiting<CollectionWindowView>();
    ASSERT_TRUE(collections) << "the collections window is asked for";
    EXPECT_EQ(collections->collectionId(), "harbour_shells");
    EXPECT_FALSE(loggedLike("has no window"));
}

// The story answers the collections and the corner button: the collection of the running
// collection task, and whether a quest of any case is completed.
TEST_F(QuestGoToTest, TheStoryAnswersWithItsRunningCollectionTaskAndItsCompletedQuests) {
    startStory(ERRANDS);
    const auto quests = in.getInstance<CollectionQuests>();
    EXPECT_EQ(quests->questCollectionId(), std::optional<std::string>("harbour_shells"));
    EXPECT_FALSE(quests->isQuestCompleted("c.1"));
    claim("c.1");
    EXPECT_EQ(quests->questCollectionId(), std::nullopt) << "no collection task runs";
    EXPECT_TRUE(quests->isQuestCompleted("c.1"));
    EXPECT_FALSE(quests->isQuestCompleted("p.1"));
    EXPECT_FALSE(quests->isQuestCompleted("no_such_quest"));
}

// A puzzle task while the puzzle tutorial has not begun: the tutorial takes over, the
// window only closes.
TEST_F(QuestGoToTest, APuzzleTaskLetsAFreshPuzzleTutorialTakeOver) {
    startStory(ERRANDS);
    claim("c.1");
    ASSERT_TRUE(running("p.1"));
    tutors->running["puzzle_tutor"] = std::make_shared<taskstest::NamedTutorial>("puzzle_tutor");
    const auto window = openQuest("p.1");
    press(*window, "btn_quest");
    advance(1);
    EXPECT_EQ(windows->getWindowByClass<QuestWindowView>(), nullptr);
    EXPECT_FALSE(loggedLike("has no window")) << "the tutorial took over";

    // Once the tutorial is done, the task opens the album.
    tutors->running["puzzle_tutor"]->done = true;
    const auto again = openQuest("p.1");
    press(*again, "btn_quest");
    advance(1);
    const auto& queued = windows->windowQueue();
    EXPECT_TRUE(windows->getWindowByClass<PuzzleContentView>() ||
                std::any_of(queued.begin(), queued.end(), [](const std::shared_ptr<IWindow>& w) {
                    return std::dynamic_pointer_cast<PuzzleContentView>(w) != nullptr;
                }));
}

// With an interview waiting for the map, the claim goes to the map and the quest completes
// only when the interview has ended.
TEST_F(QuestGoToTest, AClaimWaitsForAnInterviewQueuedForTheMap) {
    startStory(ERRANDS);
    in.getInstance<CurrentScreen>()->pushIntermediateScreen(std::make_shared<WaitingInterview>());
    claim("c.1");
    EXPECT_FALSE(story()->isQuestCompleted(*quest("c.1"))) << "not before the interview";
    in.getInstance<NtfInterviewEnd>()->dispatch(nullptr);
    EXPECT_TRUE(story()->isQuestCompleted(*quest("c.1")));
}

// The quest after which the package comes: the heroine's dialog window hands it over,
// and the package is given, inside its own case, only when that dialog ends.
TEST_F(QuestGoToTest, TheQuestBeforeThePackageGivesItThroughTheHeroinesDialog) {
    startStory(ERRANDS);
    claim("c.1");
    claim("p.1");
    ASSERT_TRUE(running("2"));
    const auto items = in.getInstance<ItemsController>();
    const int32_t before = items->getItemCount("ben_package");
    claim("2");
    const auto dialog = windows->getWindowByClass<InterviewWindowView>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialogAsset().field, "ben_package_dialog");
    EXPECT_EQ(dialog->dialogAsset().message, "replic_1");
    EXPECT_EQ(dialog->dialogAsset().character, InterviewWindowView::HEROINE);
    EXPECT_EQ(items->getItemCount("ben_package"), before) << "not before the dialog ends";
    ASSERT_TRUE(dialog->onDestroy());
    dialog->onDestroy()();
    EXPECT_EQ(items->getItemCount("ben_package"), before + 1);
}

namespace {

// A quest whose task is at a laboratory (a location with a character).
const char* const LABORATORY = R"({"data": {
  "room": [{"name": "harbour_lab", "roomSkillLevel": [{"name": "1", "enterCost": 0, "gameMode": [{"name": "words"}]}]}],
  "gameLocation": [{"name": "harbour_lab", "roomProfile": ["harbour_lab"], "character": "inspector_vera"}],
  "quest": [{"name": "l.1", "task": [{"name": "t1", "type": "room", "roomID": "harbour_lab"}]}]
}})";

// A build without a laboratory screen.
struct NoLaboratory final : ScreenClasses {
    bool hasScreen(const LocationType& type) const override { return type != LocationType::LABORATORY; }
};

}  // namespace

// The go-to of a task at a laboratory asks for the laboratory behind the splash; a build
// without its screen refuses the change with a log line, and the player stays on the map
// with the splash lifted.
TEST_F(QuestGoToTest, AGoToALaboratoryWithoutItsScreenLeavesThePlayerOnTheMap) {
    in.map<ScreenClasses>().toValue(std::make_shared<NoLaboratory>());
    startStory(LABORATORY);
    const auto window = openQuest("l.1");
    press(*window, "btn_quest");
    advance(1);
    wait(600);
    EXPECT_TRUE(loggedLike("no screen for laboratory"));
    EXPECT_EQ(in.getInstance<CurrentScreen>()->locationType(), LocationType::MAP);
    EXPECT_FALSE(FaderEffector::hasFadeEffect());
}

// A research task's go-to leaves its item for the laboratory's card, after the request,
// which drops any item pending.
TEST_F(QuestGoToTest, AResearchTaskLeavesItsItemForTheLaboratoryAfterItsRequest) {
    in.map<ScreenClasses>().toValue(std::make_shared<NoLaboratory>());
    in.map<ShowMeHowState>().asSingleton();
    const auto guidance = in.getInstance<ShowMeHowState>();
    listening.push_back(in.getInstance<NtfShowMeHowRequested>()->add(
        [guidance](const auto&, const auto&) { guidance->setShowCraftItem(std::nullopt); }));
    startStory(R"({"data": {
  "room": [{"name": "harbour_lab", "roomSkillLevel": [{"name": "1", "enterCost": 0, "gameMode": [{"name": "words"}]}]}],
  "gameLocation": [{"name": "harbour_lab", "roomProfile": ["harbour_lab"], "character": "inspector_vera"}],
  "quest": [{"name": "l.1", "task": [{"name": "t1", "type": "craft", "roomID": "harbour_lab", "target": "bp_lens",
                                      "stepShowMeHow": {"type": "research", "idObjectToShow": "bp_lens"}}]}]
}})");
    guidance->setShowCraftItem("bp_old");
    const auto window = openQuest("l.1");
    press(*window, "btn_quest");
    EXPECT_EQ(guidance->showCraftItem(), "bp_lens");
    // The laboratory is asked for, and refused here.
    advance(1);
    wait(600);
}

// The collections icon of the navigation bar tells each running collection task, before
// the collections window opens, that its collection is about to be shown.
TEST_F(QuestGoToTest, TheNavigatorAnnouncesTheRunningCollectionTaskBeforeTheWindow) {
    startStory(ERRANDS);
    if (!in.hasMapping<NtfCollectionReady>()) in.map<NtfCollectionReady>().asSingleton();
    if (!in.hasMapping<NtfNavigateTo>()) in.map<NtfNavigateTo>().asSingleton();
    in.map<PlayerRoomNavigator>().asSingleton();
    std::vector<std::string> order;
    listening.push_back(in.getInstance<NtfCollectionReady>()->add([&](const std::string& id) {
        order.push_back("ready " + id + (waiting<CollectionWindowView>() ? " after" : " before"));
    }));
    in.getInstance<PlayerRoomNavigator>()->init();
    in.getInstance<NtfNavigateTo>()->dispatch("collections");
    EXPECT_EQ(order, std::vector<std::string>{"ready harbour_shells before"});
    EXPECT_NE(waiting<CollectionWindowView>(), nullptr);
}
