#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/anomaly/AnomalySlotMediator.h"
#include "game/view/windows/anomaly/AnomalySlotView.h"
#include "game/view/windows/anomaly/AnomalyWindowMediator.h"
#include "game/view/windows/anomaly/AnomalyWindowView.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "support/ContentDir.h"

using namespace game;
using Lines = std::vector<std::string>;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// The anomaly window over the demo's data, with its own pack, as the enter window opens
// it; what it sends out is written down in order.
struct AnomalyWindowTest : roomflowtest::RoomFlowFixture {
    struct Purchase {
        std::vector<std::string> items;
        bool showWindow = false;
        bool withStep = true;
        bool withCountPanel = true;
    };
    std::vector<Purchase> purchases;

    void SetUp() override {
        RoomFlowFixture::SetUp();
        std::ifstream file(std::filesystem::path(testsupport::contentDir()) /
                           "ui/common/x1/window_anomaly.json");
        installPack("common/x1/window_anomaly.zip", windowtest::json::parse(file));
        mapOnce<NtfBuyButtonClicked>(in);
        mapOnce<NtfBuyTransactionTestClass>(in);
        mediators->map<AnomalyWindowView>().toMediator<AnomalyWindowMediator>();
        mediators->map<AnomalySlotView>().toMediator<AnomalySlotMediator>();
        listening.push_back(in.getInstance<NtfBuyButtonClicked>()->add(
            [this](const std::vector<std::shared_ptr<InventoryItemIml>>& items, bool show,
                   const std::shared_ptr<TutorialStep>& step, const platform::core::Value& countPanel) {
                Purchase bought{{}, show, step != nullptr, !countPanel.isNullish()};
                for (const auto& item : items) bought.items.push_back(item->name());
                purchases.push_back(bought);
            }));
        listening.push_back(in.getInstance<NtfSetAnomalyInRoom>()->add(
            [this](const std::string& room, const AnomalyStack* anomaly) {
                heard.push_back("set " + room + " " + (anomaly ? anomaly->name() : "none"));
            }));
        listening.push_back(in.getInstance<NtfUpdateMapPins>()->add([this] {
            const auto open = window<AnomalyWindowView>();
            heard.push_back(std::string("pins") + (open && !open->closing() ? " (window open)" : ""));
        }));
    }

    std::shared_ptr<ItemsController> items() { return in.getInstance<ItemsController>(); }
    Lines lastSounds(size_t count) const {
        const auto& all = sounds();
        return Lines(all.end() - static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
    }
    // The logged cases of summons and exiles.
    Lines anomalyCases() {
        Lines found;
        for (const std::string& line : cases())
            if (line.rfind("anomaly_", 0) == 0) found.push_back(line);
        return found;
    }
    std::shared_ptr<PlayRoomProfile> dock() {
        return room(R"({"name": "dock", "roomSkillLevel": [{"name": "1", "enterCost": 4}]})");
    }
    // Opens the window as the enter window does and turns until it has slid in.
    std::shared_ptr<AnomalyWindowView> open(const std::string& action,
                                            const std::shared_ptr<PlayRoomProfile>& room) {
        windows->addWindow(std::make_shared<AnomalyWindowView>(action, room));
        return shown<AnomalyWindowView>();
    }
    // The slot in holder `index`, once its clip is in; none when the holder is empty.
    AnomalySlotView* slot(const AnomalyWindowView& window, int index) {
        auto* holder = window.slotHolder(index);
        if (!holder || holder->numChildren() == 0) return nullptr;
        auto* found = dynamic_cast<AnomalySlotView*>(holder->getChildAt(0).get());
        if (found) {
            EXPECT_TRUE(until([&] { return found->rootClip() != nullptr; })) << "slot " << index;
        }
        return found;
    }
    Lines slotNames(const AnomalyWindowView& window) {
        Lines names;
        for (int i = 1; i <= AnomalyWindowView::SLOTS; ++i) {
            const AnomalySlotView* shown = slot(window, i);
            const bool visible = window.slotHolder(i)->visible();
            names.push_back(shown && visible ? shown->asset()->id().value_or("?") : visible ? "empty" : "-");
        }
        return names;
    }
    // One finger's tap begins on the target.
    static void tap(platform::display::DisplayObject* target, int taps = 1, int fingers = 1) {
        ASSERT_NE(target, nullptr);
        std::vector<std::shared_ptr<Touch>> touches;
        for (int i = 0; i < fingers; ++i) {
            auto finger = std::make_shared<Touch>(i + 1);
            finger->setPhase(TouchPhase::Began);
            finger->setTapCount(taps);
            finger->setTarget(target->sharedSelf());
            touches.push_back(finger);
        }
        TouchEvent event(touches, false, false);
        target->dispatchEvent(event);
    }
    // What the summon or exile panel offers: "yes"/"no", then the buttons shown.
    static Lines offer(const AnomalyWindowView& window, const std::string& panel, const std::string& action) {
        Lines shown;
        shown.push_back(window.check(panel, "yes")->visible() ? "yes" : "");
        shown.push_back(window.check(panel, "no")->visible() ? "no" : "");
        shown.push_back(window.button(panel, action)->visible() ? action : "");
        shown.push_back(window.button(panel, "btn_buy")->visible() ? "btn_buy" : "");
        return shown;
    }
    std::shared_ptr<AnomalyAssetList> anomalies(const std::string& entries) {
        return std::make_shared<AnomalyAssetList>(
            std::make_shared<AssetEnvironment>("common", nullptr),
            platform::core::Value::fromJson(R"({"anomaly": [)" + entries + "]}"));
    }
    void useAnomalies(const std::shared_ptr<AnomalyAssetList>& list) {
        in.unmap<AnomalyAssetList>();
        in.map<AnomalyAssetList>().toValue(list);
    }
};

}  // namespace

// The select panel offers the configured anomalies in their order, one slot each, with the
// picture, the summon item and its count; an anomaly that the room's mode does not allow
// is greyed and its tap explains that in the info window, any other tap leads to the
// summon panel of that anomaly.
TEST_F(AnomalyWindowTest, TheSelectPanelOffersEachAnomalyForTheRoomsMode) {
    items()->addItem("gargoyle_statue", 2, true);
    const auto room = dock();
    room->setGameMode(RoomGameModeType::NIGHT);
    const auto window = open(AnomalyWindowView::SELECT, room);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->panel(AnomalyWindowView::SELECT)->visible());
    EXPECT_FALSE(window->panel(AnomalyWindowView::SUMMON)->visible());
    EXPECT_FALSE(window->panel(AnomalyWindowView::EXILE)->visible());
    EXPECT_EQ(slotNames(*window), (Lines{"garguly", "clouds", "flip", "frost", "race_time"}));

    AnomalySlotView* garguly = slot(*window, 1);
    const auto& clip = *garguly->rootClip();
    EXPECT_EQ(dynamic_cast<UIImage*>(clip.getChildByName("anomaly_image"))->imageSrc(),
              "anomaly/garguly.png");
    EXPECT_EQ(dynamic_cast<UIImage*>(clip.getChildByName("item_image"))->imageSrc(),
              "items/gargoyle_statue.png");
    EXPECT_EQ(dynamic_cast<UITextField*>(clip.getChildByName("count_txt"))->text(), "2");

    struct Case {
        int slot;
        bool grey;
    };
    // Garguly is played in words only; clouds in the night too.
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        AnomalySlotView* shown = slot(*window, c.slot);
        EXPECT_EQ(shown->rootClip()->filter() != nullptr, c.grey) << c.slot;
    }
    // A second finger or a second tap chooses nothing.
    tap(slot(*window, 2), 2);
    tap(slot(*window, 2), 1, 2);
    EXPECT_EQ(window->action(), AnomalyWindowView::SELECT);

    tap(garguly);
    const auto info = this->window<InfoWindowView>();
    ASSERT_TRUE(info) << "the grey slot says why it cannot be chosen";
    EXPECT_EQ(info->itemId(), "garguly");
    EXPECT_EQ(info->key(), "anomaly_locked");
    EXPECT_EQ(window->action(), AnomalyWindowView::SELECT);
    windows->removeWindow(info);

    tap(slot(*window, 2));
    EXPECT_EQ(window->action(), AnomalyWindowView::SUMMON);
    ASSERT_TRUE(window->selectedAnomaly());
    EXPECT_EQ(window->selectedAnomaly()->id(), "clouds");
    EXPECT_FALSE(window->panel(AnomalyWindowView::SELECT)->visible());
    EXPECT_TRUE(window->panel(AnomalyWindowView::SUMMON)->visible());
    EXPECT_EQ(window->itemImage(AnomalyWindowView::SUMMON)->imageSrc(), "items/cloud_bottle.png");
    EXPECT_EQ(window->anomalyImage(AnomalyWindowView::SUMMON)->imageSrc(), "anomaly/clouds.png");
}

// In a room played in words, an anomaly that is never played in words is greyed too.
TEST_F(AnomalyWindowTest, AnAnomalyWithoutWordsIsGreyInAWordsRoom) {
    useAnomalies(anomalies(R"({"name": "frost", "type": "frost", "availableForGameMod": ["shadows"]},
        {"name": "flip", "type": "flip", "availableForGameMod": ["words"]})"));
    const auto room = dock();
    ASSERT_EQ(room->gameMode().name(), "words");
    const auto window = open(AnomalyWindowView::SELECT, room);
    ASSERT_TRUE(window);
    EXPECT_NE(slot(*window, 1)->rootClip()->filter(), nullptr);
    EXPECT_EQ(slot(*window, 2)->rootClip()->filter(), nullptr);
    tap(slot(*window, 1));
    const auto info = this->window<InfoWindowView>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->itemId(), "frost");
    EXPECT_EQ(info->key(), "anomaly_locked");
}

// A list of six offers its first five in order; a list of three fills three slots and
// hides the other two holders.
TEST_F(AnomalyWindowTest, TheSlotsFollowTheListUpToFive) {
    const std::string six =
        R"({"name": "a1", "type": ""}, {"name": "a2", "type": ""}, {"name": "a3", "type": ""},
        {"name": "a4", "type": ""}, {"name": "a5", "type": ""}, {"name": "a6", "type": ""})";
    const std::string three =
        R"({"name": "c", "type": ""}, {"name": "a", "type": ""}, {"name": "b", "type": ""})";
    struct Case {
        std::string entries;
        Lines slots;
    };
    for (const Case& c :
         {Case{six, {"a1", "a2", "a3", "a4", "a5"}}, Case{three, {"c", "a", "b", "-", "-"}}}) {
        useAnomalies(anomalies(c.entries));
        const auto window = open(AnomalyWindowView::SELECT, dock());
        ASSERT_TRUE(window);
        EXPECT_EQ(slotNames(*window), c.slots);
        click(window->button(AnomalyWindowView::SELECT, "btn_close"));
        advance(1);
        turns();
        EXPECT_FALSE(this->window<AnomalyWindowView>());
    }
}

// Owning none of the item offers the purchase, owning one the action. A summon spends the
// one item inside its case, puts the anomaly into the room, plays its sound and closes the
// window; the pins hear of it once the window is closing. An exile does the same with
// the exile item, its case and sound, and clears the room.
TEST_F(AnomalyWindowTest, SummonAndExileSpendTheirItemAndChangeTheRoom) {
    const auto room = dock();
    auto window = open(AnomalyWindowView::SELECT, room);
    ASSERT_TRUE(window);
    tap(slot(*window, 1));
    ASSERT_EQ(window->action(), AnomalyWindowView::SUMMON);
    EXPECT_EQ(offer(*window, "summon", "btn_summon"), (Lines{"", "no", "", "btn_buy"}));
    EXPECT_TRUE(takeHeard().empty());

    items()->addItem("gargoyle_statue", 1, true);
    EXPECT_EQ(offer(*window, "summon", "btn_summon"), (Lines{"yes", "", "btn_summon", ""}))
        << "the item's arrival builds the panel again";
    click(window->button(AnomalyWindowView::SUMMON, "btn_summon"));
    EXPECT_EQ(items()->getItemCount("gargoyle_statue"), 0);
    EXPECT_EQ(room->gameAnomaly(), &AnomalyStack::GARGULY);
    EXPECT_EQ(takeHeard(), (Lines{"set dock garguly", "pins"}));
    EXPECT_TRUE(window->closing());
    EXPECT_EQ(lastSounds(2), (Lines{AnomalyWindowMediator::SUMMON_SOUND, BaseWindowMediator::CLOSE_SOUND}));
    advance(1);
    turns();
    EXPECT_FALSE(this->window<AnomalyWindowView>());

    items()->addItem("salt", 1, true);
    window = open(AnomalyWindowView::EXILE, room);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->panel(AnomalyWindowView::EXILE)->visible());
    EXPECT_EQ(offer(*window, "exile", "btn_exile"), (Lines{"yes", "", "btn_exile", ""}));
    EXPECT_EQ(window->itemImage(AnomalyWindowView::EXILE)->imageSrc(), "items/salt.png");
    EXPECT_EQ(window->anomalyImage(AnomalyWindowView::EXILE)->imageSrc(), "anomaly/garguly.png");
    click(window->button(AnomalyWindowView::EXILE, "btn_exile"));
    EXPECT_EQ(items()->getItemCount("salt"), 0);
    EXPECT_EQ(room->gameAnomaly(), nullptr);
    EXPECT_EQ(takeHeard(), (Lines{"set dock none", "pins"}));
    EXPECT_EQ(lastSounds(2), (Lines{AnomalyWindowMediator::EXILE_SOUND, BaseWindowMediator::CLOSE_SOUND}));

    EXPECT_EQ(anomalyCases(),
              (Lines{"anomaly_summon: item gargoyle_statue amount=0; room case_1:dock game_anomaly=garguly",
                     "anomaly_exile: item salt amount=0; room case_1:dock game_anomaly=null"}))
        << "each spent item and the room's change in its own case";
}

// Without the item to spend (the button pressed all the same) the room keeps its state and
// the window stays, offering the purchase.
TEST_F(AnomalyWindowTest, NothingToSpendChangesNothing) {
    const auto room = dock();
    const auto window = open(AnomalyWindowView::SELECT, room);
    ASSERT_TRUE(window);
    tap(slot(*window, 1));
    click(window->button(AnomalyWindowView::SUMMON, "btn_summon"));
    EXPECT_EQ(room->gameAnomaly(), nullptr);
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_FALSE(window->closing());
    EXPECT_EQ(offer(*window, "summon", "btn_summon"), (Lines{"", "no", "", "btn_buy"}));
    EXPECT_TRUE(anomalyCases().empty()) << "no case for a summon that did not happen";
}

// The buy button asks the buy command for one unit of the panel's item, with the accept
// dialog; every answer, an empty one too, builds the panel again and changes nothing else.
TEST_F(AnomalyWindowTest, TheBuyButtonAsksForOneUnitAndEveryAnswerRefreshes) {
    const auto room = dock();
    const auto window = open(AnomalyWindowView::SELECT, room);
    ASSERT_TRUE(window);
    tap(slot(*window, 1));
    UIButton* buy = window->button(AnomalyWindowView::SUMMON, "btn_buy");
    EXPECT_TRUE(buy->getChildByName("_hard")->visible()) << "the statue costs hard currency";
    EXPECT_FALSE(buy->getChildByName("_soft")->visible());
    click(buy);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].items, Lines{"gargoyle_statue"});
    EXPECT_TRUE(purchases[0].showWindow);
    EXPECT_FALSE(purchases[0].withStep);
    EXPECT_FALSE(purchases[0].withCountPanel);

    // A refused purchase: the panel is built again as it was.
    buy->setVisible(false);
    in.getInstance<NtfBuyTransactionTestClass>()->dispatch(platform::core::Value::list());
    EXPECT_TRUE(buy->visible());
    EXPECT_EQ(window->action(), AnomalyWindowView::SUMMON);
    EXPECT_EQ(items()->getItemCount("gargoyle_statue"), 0);
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_EQ(purchases.size(), 1u);
}

// From the enter window: a summon leaves the enter window showing the anomaly and its exile
// button, an exile the calm picture and the summon button.
TEST_F(AnomalyWindowTest, TheEnterWindowShowsWhatTheAnomalyWindowDid) {
    const auto room = dock();
    enterLocation(LocationType::MAP);
    in.getInstance<NtfRoomOpenedPowerUps>()->dispatch(room);
    const auto enter = shown<EnterHogWindowView>();
    ASSERT_TRUE(enter);
    items()->addItem("gargoyle_statue", 1, true);
    items()->addItem("salt", 1, true);

    click(enter->anomalyButton());
    auto window = shown<AnomalyWindowView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->action(), AnomalyWindowView::SELECT);
    EXPECT_EQ(window->roomProfile(), room);
    tap(slot(*window, 1));
    click(window->button(AnomalyWindowView::SUMMON, "btn_summon"));
    EXPECT_EQ(enter->anomalyImage()->imageSrc(), "anomaly/garguly.png");
    EXPECT_TRUE(enter->exileButton()->visible());
    EXPECT_FALSE(enter->anomalyButton()->visible());
    advance(1);
    turns();

    click(enter->exileButton());
    window = shown<AnomalyWindowView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->action(), AnomalyWindowView::EXILE);
    click(window->button(AnomalyWindowView::EXILE, "btn_exile"));
    EXPECT_EQ(enter->anomalyImage()->imageSrc(), EnterHogWindowMediator::NO_ANOMALY_IMAGE);
    EXPECT_TRUE(enter->anomalyButton()->visible());
    EXPECT_FALSE(enter->exileButton()->visible());
}
