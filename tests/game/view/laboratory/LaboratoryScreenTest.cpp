#include <gtest/gtest.h>

#include "LaboratoryFixture.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/research/CraftItem.h"
#include "game/view/laboratory/CraftBlueprintListView.h"
#include "game/view/laboratory/CraftBlueprintView.h"
#include "game/view/laboratory/CraftSlotView.h"
#include "game/view/laboratory/CraftTopMenuView.h"
#include "game/view/laboratory/LaboratoryScreenView.h"

using namespace labtest;
using game::CraftSlotView;

namespace {

struct LaboratoryScreenTest : LaboratoryFixture {};

constexpr double HOUR = 3'600'000;

}  // namespace

// Entering with two running researches and the second slot locked shows the first one in
// the first slot and the second nowhere; the locked slot offers its item.
TEST_F(LaboratoryScreenTest, RunningResearchesFillTheOpenSlotsInOrder) {
    const auto first = research("bp_tide_chart");
    research("bp_harbour_kit");
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    EXPECT_EQ(labScreen->slot1->craftItem(), first);
    EXPECT_EQ(labScreen->slot1->state(), CraftSlotView::State::RUNNING);
    EXPECT_EQ(labScreen->slot2->craftItem(), nullptr);
    EXPECT_EQ(labScreen->slot2->state(), CraftSlotView::State::LOCKED);
    EXPECT_TRUE(labScreen->slot2->btnBuy()->visible());
}

// A taken result empties its slot and disables the cards; a second later the laboratory
// asks for the map, once, and the screen leaving the stage for it reports its room closed,
// once.
TEST_F(LaboratoryScreenTest, ATakenResultReturnsToTheMapASecondLater) {
    in.getInstance<game::ItemsController>()->addItem("bp_tide_chart", 1, true);
    const auto done = research("bp_tide_chart", 2 * HOUR);
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    ASSERT_EQ(labScreen->slot1->state(), CraftSlotView::State::READY);
    ASSERT_EQ(labScreen->recipeList->cards().size(), 1u);
    EXPECT_FALSE(labScreen->recipeList->cards()[0]->disabled());
    click(labScreen->slot1->btnTake());
    EXPECT_EQ(researches->taken, std::vector<std::string>{done->id()});
    EXPECT_TRUE(labScreen->slot1->isEmpty());
    EXPECT_TRUE(labScreen->recipeList->cards()[0]->disabled());
    play(0.9);
    EXPECT_EQ(noCrafts, 0);
    EXPECT_EQ(mapRequests, 0);
    EXPECT_TRUE(closedRooms.empty());
    play(0.2);
    EXPECT_EQ(noCrafts, 1);
    EXPECT_EQ(mapRequests, 1);
    EXPECT_EQ(closedRooms, std::vector<std::string>{"harbour_lab"});
    enterLocation(game::LocationType::MAP);
    play(1.5);
    EXPECT_EQ(noCrafts, 1);
    EXPECT_EQ(closedRooms, std::vector<std::string>{"harbour_lab"});
}

// The close button before the second has passed leaves for the map once: the pending
// close goes with the screen.
TEST_F(LaboratoryScreenTest, ClosingBeforeTheSecondLeavesOnce) {
    research("bp_tide_chart", 2 * HOUR);
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    click(labScreen->slot1->btnTake());
    auto* close = dynamic_cast<game::UIButton*>(
        labScreen->topMenu->rootClip() ? labScreen->topMenu->rootClip()->getChildByName("btn_close")
                                       : nullptr);
    ASSERT_TRUE(close);
    click(close);
    EXPECT_EQ(mapRequests, 1);
    play(1.5);
    EXPECT_EQ(noCrafts, 0);
    EXPECT_EQ(mapRequests, 1);
    EXPECT_EQ(closedRooms, std::vector<std::string>{"harbour_lab"});
}

// With both slots busy a start shows the hint for three seconds and takes nothing; a
// speed-up's hard currency shows on the top bar at once.
TEST_F(LaboratoryScreenTest, BusySlotsHintAndASpeedUpShowsOnTheTopBar) {
    const auto items = in.getInstance<game::ItemsController>();
    items->addItem("harbour_lab_slot", 1, true);
    items->addItem("bp_tide_chart", 1, true);
    items->addItem("ink", 1, true);
    items->addItem("paper", 3, true);
    in.getInstance<game::UserSoftCurrencyValue>()->appendSoftCurrencyValue(100);
    in.getInstance<game::UserHardCurrencyValue>()->appendHardCurrencyValue(10);
    research("bp_tide_chart");
    research("bp_harbour_kit");
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    ASSERT_EQ(labScreen->slot2->state(), CraftSlotView::State::RUNNING);
    ASSERT_EQ(labScreen->recipeList->cards().size(), 1u);
    const auto card = labScreen->recipeList->cards()[0];
    ASSERT_TRUE(card->startButton() && card->startButton()->visible());
    click(card->startButton());
    EXPECT_TRUE(card->hinter()->visible());
    EXPECT_EQ(items->getItemCount("bp_tide_chart"), 1);
    EXPECT_EQ(items->getItemCount("paper"), 3);
    play(2.9);
    EXPECT_TRUE(card->hinter()->visible());
    play(0.2);
    EXPECT_FALSE(card->hinter()->visible());

    const auto hard = in.getInstance<game::UserHardCurrencyValue>();
    const int32_t before = hard->hardCurrencyValue();
    click(labScreen->slot1->btnSpeed());
    EXPECT_EQ(hard->hardCurrencyValue(), before - 6);
    EXPECT_EQ(labScreen->topMenu->hardValue()->text(), std::to_string(before - 6));
}
