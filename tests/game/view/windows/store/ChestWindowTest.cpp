#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoreWindowFixture.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/command/ShowItemInfo.h"
#include "game/model/inventory/ItemsController.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/chest/ChestItemView.h"
#include "game/view/windows/chest/WindowChestMediator.h"
#include "game/view/windows/chest/WindowChestView.h"
#include "platform/controls/ScrollContainer.h"

using namespace game;

namespace {

using ChestWindowTest = storetest::StoreWindowFixture;
using Names = std::vector<std::string>;

Names idsOf(const std::vector<std::shared_ptr<InventoryItemAsset>>& items) {
    Names ids;
    for (const auto& item : items) ids.push_back(item->id().value_or(""));
    return ids;
}

}  // namespace

// The distinct contents, depth first: an inner chest gives its own items, never itself;
// an item two chests give shows once; a chest met again inside itself adds nothing. Here
// the big chest's "lucky_charm" stands for the small chest, its "pp_2_3" for a coffee
// the small chest gives too, and its last entry for the big chest itself.
TEST_F(ChestWindowTest, TheContentsAreDistinctAndChestsOpenIntoTheirItems) {
    const auto big = std::dynamic_pointer_cast<ChestItemAsset>(items()->getItemAsset("chest_big"));
    ASSERT_TRUE(big);
    const auto lookup = [&](const std::string& id) -> std::shared_ptr<InventoryItemAsset> {
        if (id == "lucky_charm") return items()->getItemAsset("chest_small");
        if (id == "pp_2_3") return items()->getItemAsset("coffee");
        if (id == "harbour_lab_slot") return big;
        return items()->getItemAsset(id);
    };
    EXPECT_EQ(idsOf(WindowChestMediator::distinctContents(*big, lookup)),
              (Names{"hard", "energy_drink", "coffee", "soft", "bomb", "laser", "salt"}));
}

// A chest tapped in the shop opens its window without the Open button; the five items
// of the small chest stand in two rows of a list two rows high. An "auto" chest from the
// inventory shows Open, disabled. A chest of one entry shows that entry's info instead.
TEST_F(ChestWindowTest, TheOpenButtonFollowsWhereTheChestWasTapped) {
    ShowItemInfo command;
    command.inject(in);
    command.execute(items()->getItemAsset("chest_small"), "");
    auto chest = shown<WindowChestView>();
    ASSERT_TRUE(chest);
    EXPECT_FALSE(chest->isFromInventory());
    EXPECT_FALSE(chest->openButton()->visible());
    const auto slotsOf = [](const WindowChestView& window) {
        Names names;
        auto* area = window.slotsList();
        for (int i = 0; area && i < area->scroll()->content().numChildren(); ++i)
            if (auto slot = std::dynamic_pointer_cast<ChestItemView>(area->scroll()->content().getChildAt(i)))
                names.push_back(slot->name());
        return names;
    };
    EXPECT_EQ(slotsOf(*chest), (Names{"slot_soft", "slot_coffee", "slot_bomb", "slot_laser", "slot_salt"}));
    EXPECT_FLOAT_EQ(chest->slotsList()->scroll()->viewPortHeight(), 2 * 150);
    windows->removeWindow(chest);

    command.execute(items()->getItemAsset("video_ads_reward"), WindowChestView::FROM_INVENTORY);
    chest = shown<WindowChestView>();
    ASSERT_TRUE(chest);
    EXPECT_TRUE(chest->openButton()->visible());
    EXPECT_TRUE(chest->openButton()->disableState()) << "an \"auto\" chest opens by itself";
    windows->removeWindow(chest);

    command.execute(items()->getItemAsset("bomb_pack"), WindowChestView::FROM_INVENTORY);
    EXPECT_TRUE(window<InfoWindowView>()) << "one entry: that entry's info";
}

// Open uses one chest and closes the window; a chest the player no longer holds (the
// last one went while the window stood) is not opened, and nothing is taken.
TEST_F(ChestWindowTest, OpenUsesOneChestAndRefusesAChestNoLongerHeld) {
    items()->addItem("chest_small", 2, true);
    auto chest = std::make_shared<WindowChestView>(
        std::dynamic_pointer_cast<ChestItemAsset>(items()->getItemAsset("chest_small")),
        WindowChestView::FROM_INVENTORY);
    windows->addWindow(chest);
    ASSERT_TRUE(shown<WindowChestView>());
    ASSERT_FALSE(chest->openButton()->disableState());
    press(chest->openButton());
    EXPECT_EQ(items()->getItemCount("chest_small"), 1);
    frames(1.5);
    EXPECT_FALSE(window<WindowChestView>());

    chest = std::make_shared<WindowChestView>(
        std::dynamic_pointer_cast<ChestItemAsset>(items()->getItemAsset("chest_small")),
        WindowChestView::FROM_INVENTORY);
    windows->addWindow(chest);
    ASSERT_TRUE(shown<WindowChestView>());
    items()->removeItem("chest_small", 1);
    const int32_t soft = items()->getItemCount("soft");
    press(chest->openButton());
    EXPECT_EQ(items()->getItemCount("soft"), soft) << "nothing came out";
    EXPECT_EQ(items()->getItemCount("chest_small"), 0);
}
