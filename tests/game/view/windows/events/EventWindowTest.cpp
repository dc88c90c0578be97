#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/asset/common/events/GameEventAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/events/GameEvent.h"
#include "game/model/events/GameEventConst.h"
#include "game/model/events/GameEventWindowFactory.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfNewEventStarted.h"
#include "game/view/windows/events/EventItemMediator.h"
#include "game/view/windows/events/EventItemView.h"
#include "game/view/windows/events/WindowEventMediator.h"
#include "game/view/windows/events/WindowEventView.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

using namespace game;
namespace pd = platform::display;

namespace {

constexpr int64_t DAY = 86400000;

// The event window over the map, with the demo's items and its own pack.
struct EventWindowTest : roomflowtest::RoomFlowFixture {
    std::vector<std::shared_ptr<GameEvent>> events;
    struct Bought {
        std::vector<std::shared_ptr<InventoryItemIml>> items;
        bool confirm = false;
        bool withStep = true;
        platform::core::Value countPanel;
    };
    std::vector<Bought> bought;

    void SetUp() override {
        RoomFlowFixture::SetUp();
        std::ifstream file(std::filesystem::path(testsupport::contentDir()) /
                           "ui/common/x1/window_event.json");
        installPack("common/x1/window_event.zip", windowtest::json::parse(file));
        mediators->map<WindowEventView>().toMediator<WindowEventMediator>();
        mediators->map<EventItemView>().toMediator<EventItemMediator>();
        mapOnce<NtfNewEventStarted>(in);
        mapOnce<NtfBuyButtonClicked>(in);
        listening.push_back(in.getInstance<NtfBuyButtonClicked>()->add(
            [this](const auto& items, bool confirm, const auto& step, const platform::core::Value& panel) {
                bought.push_back({items, confirm, step != nullptr, panel});
            }));
        enterLocation(LocationType::MAP);
    }
    void TearDown() override {
        for (const auto& event : events) event->remove();
        events.clear();
        RoomFlowFixture::TearDown();
    }
    // A running event (a day in, a week long) of the items given, each 5 points.
    std::shared_ptr<GameEvent> event(const std::vector<std::string>& items, int maxScore = 100,
                                     int64_t start = -DAY, int days = 7) {
        std::string list;
        for (const std::string& item : items)
            list += std::string(list.empty() ? "" : ",") + R"({"name": ")" + item + R"(", "score": 5})";
        const auto asset = std::make_shared<GameEventAsset>(
            std::make_shared<AssetEnvironment>("common", nullptr),
            platform::core::Value::fromJson(R"({"name": "lantern_festival", "startTime": )" +
                                            std::to_string(clock.nowMs() + start) + R"(, "duration": )" +
                                            std::to_string(days) + R"(, "minLevel": 1, "maxScore": )" +
                                            std::to_string(maxScore) + R"(, "eventItem": [)" + list +
                                            R"(], "rewardConditions": {"rewardCondition": [
                    {"name": "half", "condition": 10, "rewardItem": "chest_small"},
                    {"name": "full", "condition": 20, "rewardItem": "chest_big"}]}})"));
        auto made = std::make_shared<GameEvent>(asset, std::make_shared<GameEvent::Timer>());
        in.injectInto(made);
        made->register_();
        events.push_back(made);
        return made;
    }
    std::shared_ptr<WindowEventView> open(const std::shared_ptr<GameEvent>& shownEvent,
                                          const std::string& tab = WindowEventView::TAB_PROGRESS) {
        windows->addWindow(std::make_shared<WindowEventView>(shownEvent, tab));
        return shown<WindowEventView>();
    }
    static std::vector<EventItemView*> cells(const WindowEventView& window) {
        std::vector<EventItemView*> found;
        auto* list = window.inProgress<UIScrollArea>("items_list");
        if (!list) return found;
        std::vector<const pd::DisplayObjectContainer*> open = {list};
        while (!open.empty()) {
            const auto* container = open.back();
            open.pop_back();
            for (const auto& child : container->children()) {
                if (auto* cell = dynamic_cast<EventItemView*>(child.get()))
                    found.push_back(cell);
                else if (const auto* inner = dynamic_cast<const pd::DisplayObjectContainer*>(child.get()))
                    open.push_back(inner);
            }
        }
        return found;
    }
    static float barWidth(const WindowEventView& window) {
        const auto* slider = window.inProgress<pd::DisplayObjectContainer>("progress_slider");
        return slider && slider->getChildByName("bg") ? slider->getChildByName("bg")->width() : -1;
    }
    static float fullBar(const WindowEventView& window) {
        const auto* slider = window.inProgress<pd::DisplayObjectContainer>("progress_slider");
        const auto* bounds = dynamic_cast<const UIShape*>(slider->getChildByName("bounds"));
        const auto* min = dynamic_cast<const UIShape*>(slider->getChildByName("min_bounds"));
        return bounds->rectangle().width + min->rectangle().width;
    }
    static void touch(pd::DisplayObject* target, pd::TouchPhase phase) {
        auto finger = std::make_shared<pd::Touch>(1);
        finger->setPhase(phase);
        finger->setTapCount(1);
        finger->setTarget(target->sharedSelf());
        pd::TouchEvent event({finger}, false, false);
        target->dispatchEvent(event);
    }
};

}  // namespace

// Two items spread over twice the base width, three over one and a half; the row moves
// right to stand centred for one to three items and not for more. An item the catalogue
// does not know gets no cell.
TEST_F(EventWindowTest, TheItemRowSpreadsAndCentresShortLists) {
    const struct {
        std::vector<std::string> items;
        float cell;
        float shift;
    } cases_[] = {{{"lantern_token"}, 130, 221},
                  {{"lantern_token", "coffee"}, 260, 84.5f},
                  {{"lantern_token", "coffee", "fan"}, 195, 26},
                  {{"lantern_token", "coffee", "fan", "mirror"}, 130, 0}};
    for (const auto& c : cases_) {
        SCOPED_TRACE(c.items.size());
        const auto window = open(event(c.items));
        ASSERT_TRUE(window);
        const auto row = cells(*window);
        ASSERT_EQ(row.size(), c.items.size());
        for (EventItemView* cell : row) EXPECT_FLOAT_EQ(cell->width(), c.cell);
        EXPECT_FLOAT_EQ(row.front()->parent()->x(), c.shift);
        windows->removeWindow(window);
        advance(1);
    }
    const auto window = open(event({"no_such_item", "coffee"}));
    ASSERT_TRUE(window);
    EXPECT_EQ(cells(*window).size(), 1u);
}

// The bar grows with the score up to the full score and stands full above it, and full
// too for an event without a full score, where there is no share to show.
TEST_F(EventWindowTest, TheBarShowsTheScoreAndStandsFullWithoutAFullScore) {
    EXPECT_FLOAT_EQ(WindowEventMediator::barWidth(40, 520, 50, 100), 300);
    EXPECT_FLOAT_EQ(WindowEventMediator::barWidth(40, 520, 0, 100), 40);
    EXPECT_FLOAT_EQ(WindowEventMediator::barWidth(40, 520, 150, 100), 560);
    EXPECT_FLOAT_EQ(WindowEventMediator::barWidth(40, 520, 0, 0), 560);
    EXPECT_FLOAT_EQ(WindowEventMediator::barWidth(40, 520, 7, -5), 560);

    const auto running = event({"lantern_token"}, 0);
    const auto window = open(running);
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(barWidth(*window), fullBar(*window));
    windows->removeWindow(window);
    advance(1);
    // Both events keep the same record: only the second counts from here.
    running->remove();

    // A counted item moves the bar of an open window.
    const auto scored = event({"lantern_token"}, 100);
    const auto second = open(scored);
    ASSERT_TRUE(second);
    const float empty = barWidth(*second);
    in.getInstance<ItemsController>()->addItem("lantern_token", 10);
    EXPECT_EQ(scored->score(), 50);
    EXPECT_GT(barWidth(*second), empty);
    EXPECT_LT(barWidth(*second), fullBar(*second));
}

// Opened on the info tab the tab button is checked; a tap shows the progress tab, where
// the time left shows while the event runs, and clears it.
TEST_F(EventWindowTest, TheTabButtonTogglesTheTabs) {
    const auto window = open(event({"lantern_token"}), WindowEventView::TAB_INFO);
    ASSERT_TRUE(window);
    auto* info = window->part<UIButton>("btn_info");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->checkedState());
    EXPECT_TRUE(window->tabInfo()->visible());
    EXPECT_FALSE(window->tabProgress()->visible());
    // This context has no texts: the keys show.
    EXPECT_EQ(window->inInfo<UITextField>("event_title")->text(),
              "no key found window_event/lantern_festival/event_title");

    click(info);
    EXPECT_FALSE(info->checkedState());
    EXPECT_EQ(window->tab(), WindowEventView::TAB_PROGRESS);
    EXPECT_FALSE(window->tabInfo()->visible());
    EXPECT_TRUE(window->tabProgress()->visible());
    EXPECT_FALSE(window->inProgress<pd::DisplayObject>("btn_take")->visible());
    auto* time = window->inProgress<UITextField>("progress_title");
    EXPECT_TRUE(time->visible());
    // Six days left: days, hours and minutes.
    EXPECT_EQ(time->text(), "no key found window_event/tab_progress/progress_title: 06:00:00");
    click(info);
    EXPECT_TRUE(info->checkedState());
}

// After the end the take button replaces the time left; taking a reward below the half
// threshold completes the event without an item and closes the window.
TEST_F(EventWindowTest, TakingTheRewardCompletesTheEventAndCloses) {
    const auto running = event({"lantern_token"}, 100, -DAY, 7);
    ASSERT_EQ(running->status(), GameEventConst::STATUS_IN_PROGRESS);
    clock.advance(7 * DAY);
    ASSERT_LT(running->remainingTime(), 0);
    const int32_t small = in.getInstance<ItemsController>()->getItemCount("chest_small");
    const auto window = open(running);
    ASSERT_TRUE(window);
    auto* take = window->inProgress<UIButton>("btn_take");
    ASSERT_TRUE(take);
    EXPECT_TRUE(take->visible());
    EXPECT_FALSE(window->inProgress<pd::DisplayObject>("progress_title")->visible());
    click(take);
    EXPECT_EQ(running->status(), GameEventConst::STATUS_COMPLETED);
    EXPECT_EQ(in.getInstance<ItemsController>()->getItemCount("chest_small"), small);
    advance(1);
    EXPECT_FALSE(windows->windowActive(window));
}

// A tap on an item's picture asks the store to buy one unit of it, confirmed first,
// without a tutorial step or a count panel; a drag buys nothing.
TEST_F(EventWindowTest, AnItemTapAsksToBuyOneUnit) {
    const auto window = open(event({"lantern_token", "coffee"}));
    ASSERT_TRUE(window);
    const auto row = cells(*window);
    ASSERT_EQ(row.size(), 2u);
    ASSERT_TRUE(until([&] { return row[1]->rootClip() != nullptr; }));
    auto* image = row[1]->rootClip()->getChildByName("item_image");
    ASSERT_TRUE(image);

    touch(image, pd::TouchPhase::Began);
    for (int move = 0; move < 5; ++move) touch(image, pd::TouchPhase::Moved);
    touch(image, pd::TouchPhase::Ended);
    EXPECT_TRUE(bought.empty()) << "a drag";

    touch(image, pd::TouchPhase::Began);
    touch(image, pd::TouchPhase::Moved);
    touch(image, pd::TouchPhase::Ended);
    ASSERT_EQ(bought.size(), 1u);
    ASSERT_EQ(bought[0].items.size(), 1u);
    EXPECT_EQ(bought[0].items[0]->asset()->id(), "coffee");
    EXPECT_TRUE(bought[0].confirm);
    EXPECT_FALSE(bought[0].withStep);
    EXPECT_TRUE(bought[0].countPanel.isNullish()) << "no count panel";
}

// An event that starts opens its window on the info tab over the map, through the view's
// factory; the window keeps the event, and nothing is left behind when the run ends.
TEST_F(EventWindowTest, AStartingEventOpensItsWindowOverTheMap) {
    in.map<GameEventWindowFactory>().toValue(std::make_shared<WindowEventViews>());
    const auto started = event({"lantern_token"});
    const auto window = shown<WindowEventView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->event(), started);
    EXPECT_EQ(window->tab(), WindowEventView::TAB_INFO);
    EXPECT_TRUE(window->part<UIButton>("btn_info")->checkedState());
}
