#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FoodShopFixture.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/view/windows/foodShop/FoodShopAdItemMediator.h"
#include "game/view/windows/foodShop/FoodShopBaseItemView.h"
#include "game/view/windows/foodShop/FoodShopItemMediator.h"
#include "game/view/windows/foodShop/FoodShopWindowMediator.h"
#include "game/view/windows/foodShop/FoodShopWindowView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/native/EventJournal.h"
#include "platform/native/OfferWallSdk.h"
#include "support/ContentDir.h"

using namespace game;

namespace {

using FoodShopWindowTest = foodshoptest::FoodShopFixture;

}  // namespace

// The four offers as they open with nothing owned: each food's line red with its buy
// button at its price in hard currency, the cake's novelty mark alone, every reward as
// "+" and its buff's power; the video offer shows its use button only.
TEST_F(FoodShopWindowTest, TheFourOffersOpenForBuyingAndTheVideo) {
    const auto window = open(10);
    ASSERT_TRUE(window->slotPanel(4));
    struct Slot {
        int number;
        const char* reward;
        const char* price;
        bool novelty;
    };
    for (const Slot& s :
         {Slot{1, "+5", " 2", false}, Slot{2, "+10", " 4", true}, Slot{3, "+25", " 8", false}}) {
        auto* count = part<UITextField>(*window, s.number, "count_text");
        auto* buy = part<UIButton>(*window, s.number, "buy_btn_offer");
        ASSERT_TRUE(count && buy) << s.number;
        EXPECT_EQ(count->color(), FoodShopItemMediator::NONE_COLOUR) << s.number;
        EXPECT_TRUE(count->text().size() >= 2 && count->text().substr(count->text().size() - 2) == " 0")
            << count->text();
        EXPECT_TRUE(buy->visible()) << s.number;
        EXPECT_TRUE(buy->label().size() >= 2 && buy->label().substr(buy->label().size() - 2) == s.price)
            << buy->label();
        EXPECT_FALSE(part<UIBtnTrap>(*window, s.number, "use_btn_offer")->visible()) << s.number;
        EXPECT_EQ(part<UITextField>(*window, s.number, "reward_text")->text(), s.reward) << s.number;
        EXPECT_EQ(part<platform::display::DisplayObject>(*window, s.number, "novelty_panel")->visible(),
                  s.novelty);
    }
    EXPECT_EQ(part<UITextField>(*window, 4, "reward_text")->text(), "+3");
    EXPECT_FALSE(part<UITextField>(*window, 4, "count_text")->visible());
    EXPECT_FALSE(part<UIButton>(*window, 4, "buy_btn_offer")->visible());
    EXPECT_TRUE(part<UIBtnTrap>(*window, 4, "use_btn_offer")->visible());
}

// With none owned a press asks to buy one (with the accept window); a bought unit turns
// the offer to eating without reopening; eating the last one turns it back to buying, the
// price standing on the button once. Energy below the requirement keeps the window;
// reaching it closes it.
TEST_F(FoodShopWindowTest, BuyThenEatUntilTheRequiredEnergy) {
    health()->setHealth(2);
    const auto window = open(10);
    auto* buy = part<UIButton>(*window, 1, "buy_btn_offer");
    ASSERT_TRUE(buy);
    const std::string label = buy->label();
    click(buy);
    EXPECT_EQ(buys, std::vector<std::string>{"coffee_cup asked"});
    EXPECT_EQ(items()->getItemCount("coffee_cup"), 0) << "the buy flow credits it";

    items()->addItem("coffee_cup", 1, true);
    EXPECT_EQ(part<UITextField>(*window, 1, "count_text")->color(), FoodShopItemMediator::SOME_COLOUR);
    EXPECT_FALSE(buy->visible());
    press(part<UIBtnTrap>(*window, 1, "use_btn_offer"));
    EXPECT_EQ(items()->getItemCount("coffee_cup"), 0) << "one unit eaten";
    EXPECT_TRUE(buy->visible());
    EXPECT_EQ(buy->label(), label) << "the price once";

    // The eaten food's energy comes through its buff; the window follows the energy.
    health()->setHealth(7);
    seconds(0.5);
    EXPECT_TRUE(shown(window)) << "7 of 10: the window stays";
    health()->setHealth(10);
    seconds(1.5);
    EXPECT_FALSE(shown(window));
}

// A video ready before any press is not shown until the press; the press shows it, and the
// watched video adds the offer's buff (+3 energy) in the case "ad_reward".
TEST_F(FoodShopWindowTest, TheVideoPlaysAtThePressAndGivesItsBuff) {
    health()->setHealth(2);
    const auto window = open(10);
    seconds(1.5);
    EXPECT_EQ(health()->health(), 2);
    press(part<UIBtnTrap>(*window, 4, "use_btn_offer"));
    seconds(2.5);
    EXPECT_EQ(health()->health(), 2) << "still playing";
    seconds(1);
    EXPECT_EQ(health()->health(), 5);
    EXPECT_TRUE(shown(window));
    const auto logged = cases();
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& c) {
        return c.rfind("ad_reward:", 0) == 0;
    })) << ::testing::PrintToString(logged);
}

// The use buttons open on their first frame: caption, icon and bounds are there (the
// "over" picture alone would be a button without caption whose touches count for nothing).
TEST_F(FoodShopWindowTest, TheUseButtonsOpenWithTheirCaptionIconAndBounds) {
    items()->addItem("coffee_cup", 1, true);
    const auto window = open(10);
    for (const int slot : {1, 4}) {
        SCOPED_TRACE(slot);
        auto* use = part<UIBtnTrap>(*window, slot, "use_btn_offer");
        ASSERT_TRUE(use);
        EXPECT_TRUE(use->visible());
        for (const char* child : {"_label", "bounds", "_icon"})
            EXPECT_NE(use->getChildByName(child), nullptr) << child;
    }
}

// A failed request gives nothing, whenever the player presses.
TEST_F(FoodShopWindowTest, AFailedVideoRequestGivesNothing) {
    sdk.connect("", false);
    health()->setHealth(2);
    const auto window = open(10);
    press(part<UIBtnTrap>(*window, 4, "use_btn_offer"));
    seconds(5);
    press(part<UIBtnTrap>(*window, 4, "use_btn_offer"));
    seconds(5);
    EXPECT_EQ(health()->health(), 2);
    EXPECT_TRUE(shown(window));
}

// With the food's buff class full, eating asks first: the unit stays until the player
// lets a weaker buff go (here there is none, so it stays).
TEST_F(FoodShopWindowTest, EatingWithAFullBuffClassAsksFirst) {
    const auto buffs = in.getInstance<Buffs>();
    health()->setHealth(0);
    for (int i = 0; i < 3; ++i) {
        buffs->addNewBuff("food_steak");
        clock.advance(1);
    }
    ASSERT_TRUE(buffs->exceedLimit("food_coffee_cup"));
    const int32_t energy = health()->health();
    const auto window = open(1000);
    items()->addItem("coffee_cup", 1, true);
    press(part<UIBtnTrap>(*window, 1, "use_btn_offer"));
    seconds(1);
    EXPECT_EQ(items()->getItemCount("coffee_cup"), 1);
    EXPECT_EQ(health()->health(), energy);
}
