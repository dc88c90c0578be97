/*
 * Checks how a pending guide item meets the laboratory's blueprint cards. Each test stores an item
 * in the shared guidance state, gives the player one blueprint and opens the laboratory; a
 * matching card takes the item and gets the arrow, another card leaves both alone. The item has to
 * be pending before the laboratory opens.
 */
#include <gtest/gtest.h>

#include "LaboratoryFixture.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/showmehow/ShowMeHowState.h"
#include "game/view/laboratory/CraftBlueprintListView.h"
#include "game/view/laboratory/CraftBlueprintMediator.h"
#include "game/view/laboratory/CraftBlueprintView.h"
#include "game/view/laboratory/LaboratoryScreenView.h"

using namespace labtest;

namespace {

struct BlueprintGuideTest : LaboratoryFixture {};

}  // namespace

// A guide that led to the laboratory for a blueprint's item leaves an arrow on that card's
// button, once: the item pending is taken.
TEST_F(BlueprintGuideTest, TheGuidedCardPointsAtItsButtonOnce) {
    // A singleton, so the state filled here is the same one the laboratory's classes get from the
    // injector.
    in.map<game::ShowMeHowState>().asSingleton();
    const auto guidance = in.getInstance<game::ShowMeHowState>();
    guidance->setShowCraftItem("bp_tide_chart");
    in.getInstance<game::ItemsController>()->addItem("bp_tide_chart", 1, true);
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    ASSERT_EQ(labScreen->recipeList->cards().size(), 1u);
    const auto card = labScreen->recipeList->cards()[0];
    // A card that has a recipe is checked on its buy button, any other on its start button.
    game::UIButton* button = card->recipe() ? card->buyButton() : card->startButton();
    ASSERT_TRUE(button);
    EXPECT_NE(button->getChildByName(game::CraftBlueprintMediator::GUIDE_ARROW), nullptr);
    EXPECT_EQ(guidance->showCraftItem(), std::nullopt);
}

TEST_F(BlueprintGuideTest, ACardOfAnotherItemLeavesTheItemPending) {
    in.map<game::ShowMeHowState>().asSingleton();
    const auto guidance = in.getInstance<game::ShowMeHowState>();
    guidance->setShowCraftItem("bp_telescope_lens");
    in.getInstance<game::ItemsController>()->addItem("bp_tide_chart", 1, true);
    const auto labScreen = openLaboratory();
    ASSERT_TRUE(labScreen);
    ASSERT_EQ(labScreen->recipeList->cards().size(), 1u);
    // Both buttons are searched, and either may be null, so an arrow on the wrong one would be
    // noticed too.
    for (const auto& card : labScreen->recipeList->cards())
        for (game::UIButton* button : {card->buyButton(), card->startButton()})
            if (button) {
                EXPECT_EQ(button->getChildByName(game::CraftBlueprintMediator::GUIDE_ARROW), nullptr);
            }
    EXPECT_EQ(guidance->showCraftItem(), "bp_telescope_lens");
}
