#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpSlotView.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowView.h"

using namespace game;
using Lines = std::vector<std::string>;
using platform::core::Value;

namespace {

// The window over the demo's items: the bomb has a pack of three ("bomb_pack"), the laser
// none; a tide chart may be held once.
struct BuyPowerUpWindowTest : roomflowtest::RoomFlowFixture {
    void SetUp() override {
        RoomFlowFixture::SetUp();
        listening.push_back(
            in.getInstance<NtfPlayRoomScoreResumed>()->add([this] { heard.push_back("resume"); }));
        listening.push_back(
            in.getInstance<NtfPlayRoomFreezeTime>()->add([this] { heard.push_back("freeze"); }));
        listening.push_back(
            in.getInstance<NtfPlayRoomUnFreezeTime>()->add([this] { heard.push_back("unfreeze"); }));
        listening.push_back(in.getInstance<NtfPlayRoomAnomalyAnimate>()->add(
            [this](bool on) { heard.push_back(on ? "animate" : "still"); }));
        listening.push_back(in.getInstance<NtfBuyButtonClicked>()->add(
            [this](const auto& bought, bool ask, const auto& step, const Value& panel) {
                std::string line = "buy";
                for (const auto& item : bought)
                    line += " " + item->name() + " " + std::to_string(item->price());
                if (ask) line += " asking";
                if (step || !panel.isNullish()) line += " with more";
                heard.push_back(line);
            }));
        listening.push_back(
            in.getInstance<NtfShowItemInfo>()->add([this](const auto& record, const std::string& kind) {
                heard.push_back("info " + record->id().value_or("") + " " + kind);
            }));
    }
    std::shared_ptr<ItemsController> items() { return in.getInstance<ItemsController>(); }
    std::shared_ptr<BuyPowerUpWindowView> open(const std::string& id) {
        windows->addWindow(std::make_shared<BuyPowerUpWindowView>(id));
        return shown<BuyPowerUpWindowView>();
    }
    // The window's offers, once each has its clip.
    std::vector<std::shared_ptr<BuyPowerUpSlotView>> slots(BuyPowerUpWindowView& window) {
        std::vector<std::shared_ptr<BuyPowerUpSlotView>> found;
        for (int i = 0; i < window.numChildren(); ++i)
            if (auto slot = std::dynamic_pointer_cast<BuyPowerUpSlotView>(window.getChildAt(i)))
                found.push_back(slot);
        EXPECT_TRUE(until([&] {
            for (const auto& slot : found)
                if (!slot->buyButton()) return false;
            return true;
        })) << "the offers' clips";
        return found;
    }
    // A lone offer, away from any window.
    std::shared_ptr<BuyPowerUpSlotView> offer(const std::string& name, const std::string& pack) {
        auto slot = std::make_shared<BuyPowerUpSlotView>(name, platform::display::Point{100, 100}, pack);
        layer->addChild(slot);
        EXPECT_TRUE(until([&] { return slot->buyButton() != nullptr; })) << "the offer's clip";
        return slot;
    }
    void transaction(const Value& bought) { in.getInstance<NtfBuyTransactionTestClass>()->dispatch(bought); }
    bool gone(const std::shared_ptr<IWindow>& window) {
        advance(1);
        return !windows->windowActive(window);
    }
};

}  // namespace

// With a pack the item sits on the left marker and its pack on the right; without one the
// item alone is centred between them. Each shows its units and its price in hard currency.
TEST_F(BuyPowerUpWindowTest, TheOffersAreTheItemAndItsPackCentredOnTheMarkers) {
    const auto bomb = open("bomb");
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->label()->text(), items()->getItemAsset("bomb")->displayName());
    auto offers = slots(*bomb);
    ASSERT_EQ(offers.size(), 2u);
    const auto* left = bomb->leftPoint();
    const auto* right = bomb->rightPoint();
    const float half = offers[0]->rootClip()->width() / 2;
    EXPECT_FLOAT_EQ(offers[0]->x(), left->x() - half);
    EXPECT_FLOAT_EQ(offers[1]->x(), right->x() - half);
    EXPECT_FLOAT_EQ(offers[0]->y(), left->y() - offers[0]->rootClip()->height() / 2);
    EXPECT_EQ(offers[0]->count()->text(), "x1");
    EXPECT_EQ(offers[1]->count()->text(), "x3");
    EXPECT_TRUE(offers[1]->buyLabel()->text().ends_with(" 5")) << offers[1]->buyLabel()->text();
    EXPECT_TRUE(offers[0]->buyButton()->getChildByName("_hard")->visible());
    EXPECT_FALSE(offers[0]->buyButton()->getChildByName("_soft")->visible());
    click(bomb->closeButton());
    EXPECT_TRUE(gone(bomb));

    const auto laser = open("laser");
    ASSERT_TRUE(laser);
    offers = slots(*laser);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_FLOAT_EQ(offers[0]->x(), (laser->leftPoint()->x() + laser->rightPoint()->x()) / 2 - half);
    EXPECT_EQ(offers[0]->count()->text(), "x1");
    EXPECT_TRUE(offers[0]->buyLabel()->text().ends_with(" 4")) << offers[0]->buyLabel()->text();
}

// A pack whose drops do not name the item, and a pack record that is no chest, give 0 units.
TEST_F(BuyPowerUpWindowTest, APackThatDoesNotGiveTheItemShowsNoUnits) {
    EXPECT_EQ(offer("chest", "_small")->count()->text(), "x0");
    EXPECT_EQ(offer("starter", "_pack")->count()->text(), "x0");
}

// Buying asks the accept dialog for one unit of the offer's record while the units held
// and bought stay within the limit; past it the limit is shown and nothing is asked. A
// pack counts its units against the limit of the item it gives.
TEST_F(BuyPowerUpWindowTest, BuyingAsksForOneUnitWithinTheLimitAndShowsTheLimitPastIt) {
    struct Case {
        const char* name;
        const char* pack;
        const char* held;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {"bomb", "", "bomb", 0, "buy bomb 5 asking"},
        {"bomb", "_pack", "bomb", 96, "buy bomb_pack 5 asking"},
        {"bomb", "_pack", "bomb", 97, "info bomb limit"},
        {"bomb", "", "bomb", 97, "buy bomb 5 asking"},
        {"tide_chart", "", "tide_chart", 1, "info tide_chart limit"},
    };
    for (const Case& c : cases) {
        const int have = items()->getItemCount(c.held);
        if (c.count > have) items()->addItem(c.held, c.count - have, true);
        const auto slot = offer(c.name, c.pack);
        takeHeard();
        click(slot->buyButton());
        EXPECT_EQ(takeHeard(), Lines{c.expected}) << c.name << c.pack << " holding " << c.count;
        layer->removeChild(slot.get());
    }
}

// A confirmed purchase closes the window and lets the room run again, once per offer; a
// declined one leaves the window open and the room frozen.
TEST_F(BuyPowerUpWindowTest, OnlyAConfirmedPurchaseClosesTheWindowAndResumesTheRoom) {
    const auto window = open("bomb");
    ASSERT_TRUE(window);
    ASSERT_EQ(slots(*window).size(), 2u);
    EXPECT_EQ(takeHeard(), (Lines{"resume", "freeze", "still"}));
    transaction(Value::list());
    advance(1);
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_TRUE(windows->windowActive(window));

    transaction(Value::list({Value("bomb")}));
    EXPECT_EQ(takeHeard(), (Lines{"resume", "unfreeze", "animate", "resume", "unfreeze", "animate"}));
    EXPECT_TRUE(gone(window));
    EXPECT_TRUE(std::find(sounds().begin(), sounds().end(), BaseWindowMediator::CLICK_SOUND) ==
                sounds().end())
        << "closed without the click";
}

// An id without a record offers nothing and still closes as any.
TEST_F(BuyPowerUpWindowTest, AnIdWithoutARecordHasNoOffersAndCloses) {
    const auto window = open("no_such_item");
    ASSERT_TRUE(window);
    EXPECT_TRUE(slots(*window).empty());
    EXPECT_EQ(takeHeard(), (Lines{"resume", "freeze", "still"}));
    click(window->closeButton());
    EXPECT_EQ(takeHeard(), (Lines{"resume", "unfreeze", "animate"}));
    EXPECT_TRUE(gone(window));
}
