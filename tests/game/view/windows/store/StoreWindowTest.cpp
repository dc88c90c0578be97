#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StoreWindowFixture.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/view/windows/store/StoreShopItemMediator.h"
#include "platform/controls/ScrollContainer.h"

using namespace game;

namespace {

using StoreWindowTest = storetest::StoreWindowFixture;
using Names = std::vector<std::string>;

// The text after a label's last blank: its price.
std::string lastWord(const std::string& label) {
    const auto blank = label.rfind(' ');
    return blank == std::string::npos ? label : label.substr(blank + 1);
}

}  // namespace

// Opened without a category the shop shows "energy": the items on sale in the category's
// order, without the one above the player's level; the tabs show the mode and category.
// The shop on "special" turned to the inventory shows "energy" again, with "special"
// hidden, and lists what the player holds. A category that does not exist opens "energy".
TEST_F(StoreWindowTest, OpensOnEnergyAndTheInventoryHasNoSpecialTab) {
    const auto window = open(StoreWindowView::SHOP);
    EXPECT_EQ(window->windowName(), "window_store_shop");
    EXPECT_EQ(slotNames(*window), (Names{"coffee", "sandwich", "coffee_cup", "cake", "steak"}))
        << "energy_drink waits for level 3";
    EXPECT_TRUE(window->shopTab()->checkedState());
    EXPECT_TRUE(window->categoryTab("energy")->checkedState());
    EXPECT_FALSE(window->categoryTab("tools")->checkedState());
    // The localised title, or the category's own name without texts.
    const auto texts = LocalizationController::instance();
    EXPECT_EQ(window->title()->text(), texts ? texts->getString("window_store/energy/text") : "energy");
    EXPECT_EQ(slot(*window, "coffee")->name(), "slot_coffee");

    click(window->categoryTab("special"));
    ASSERT_TRUE(settle(*window));
    EXPECT_EQ(slotNames(*window), (Names{"chest_small", "starter_pack"}))
        << "the chests of no price stay out";
    click(window->inventoryTab());
    ASSERT_TRUE(settle(*window));
    EXPECT_EQ(window->windowName(), "window_store_inventory");
    EXPECT_FALSE(window->categoryTab("special")->visible());
    EXPECT_TRUE(window->categoryTab("energy")->checkedState());
    EXPECT_EQ(slotNames(*window), (Names{"coffee"})) << "the three start coffees";
    click(window->shopTab());
    EXPECT_TRUE(window->categoryTab("special")->visible());

    // A category the inventory does not know (a trade item's) opens on energy.
    windows->removeWindow(window);
    const auto trade = open(StoreWindowView::SHOP, "trade");
    EXPECT_EQ(slotNames(*trade).front(), "coffee");
    EXPECT_TRUE(trade->categoryTab("energy")->checkedState());
}

// The shop's filter: a locked item, one priced in "none" and one above the player's level
// are left out; the rest keep the category's order.
TEST_F(StoreWindowTest, TheShopLeavesOutLockedUnpricedAndHigherItems) {
    items()->lockItem("fan", true);
    const auto window = open(StoreWindowView::SHOP, "tools");
    const Names names = slotNames(*window);
    EXPECT_EQ(names, (Names{"bomb", "laser", "flashLight", "overTime", "salt", "mirror", "heater",
                            "hourglass", "gargoyle_statue", "cloud_bottle"}))
        << "fan locked; ten of thirteen alive";
    click(window->categoryTab("keys"));
    ASSERT_TRUE(settle(*window));
    EXPECT_EQ(slotNames(*window), (Names{"pier_key"})) << "tower_key is for level 4";
    click(window->categoryTab("story"));
    ASSERT_TRUE(settle(*window));
    EXPECT_EQ(slotNames(*window), (Names{"lucky_charm"})) << "the story's other items are not sold";
}

// Thirteen tools make three rows. The first draw makes ten slots; a step down a row drops
// the upper row and appends the third; a step back drops the lower row and puts row 0 in
// front; a jump past the end draws nothing. Ten slots at most exist, and the scroll
// height follows the list alone. A new category starts at the top again.
TEST_F(StoreWindowTest, TheGridKeepsTwoRowsAliveAndStepsByRows) {
    items()->lockItem("fan", true);
    const auto window = open(StoreWindowView::SHOP, "tools");
    auto* scroll = grid(*window);
    ASSERT_TRUE(scroll);
    EXPECT_FLOAT_EQ(scroll->viewPortHeight(), 464);
    EXPECT_FLOAT_EQ(scroll->contentHeight(), 3 * 232);
    ASSERT_EQ(slots(*window).size(), 10u);
    EXPECT_FLOAT_EQ(slots(*window)[7]->x(), 480);
    EXPECT_FLOAT_EQ(slots(*window)[7]->y(), 232);

    const auto sixth = slots(*window)[5];
    scrollTo(*window, 1);
    EXPECT_FLOAT_EQ(slots(*window)[5]->alpha(), 0) << "a new slot fades in";
    seconds(0.5);
    EXPECT_NEAR(slots(*window)[5]->alpha(), 0.5, 0.06);
    seconds(0.6);
    EXPECT_FLOAT_EQ(slots(*window)[5]->alpha(), 1);
    EXPECT_EQ(slotNames(*window), (Names{"mirror", "heater", "hourglass", "gargoyle_statue", "cloud_bottle",
                                         "tilted_frame", "ice_crystal", "racing_watch"}));
    EXPECT_EQ(slots(*window)[0], sixth) << "the lower row stays as it was";
    EXPECT_FLOAT_EQ(slots(*window)[5]->y(), 2 * 232);
    scrollTo(*window, 0);
    EXPECT_EQ(slotNames(*window).size(), 10u);
    EXPECT_EQ(slotNames(*window).front(), "bomb");
    EXPECT_EQ(slots(*window)[5], sixth);
    scrollTo(*window, 5);
    EXPECT_TRUE(slots(*window).empty()) << "a row past the end makes nothing";
    scrollTo(*window, 1);
    EXPECT_EQ(slots(*window).size(), 8u) << "drawn in full again";

    click(window->categoryTab("energy"));
    ASSERT_TRUE(settle(*window));
    EXPECT_FLOAT_EQ(scroll->verticalScrollPosition(), 0);
    EXPECT_EQ(slotNames(*window).front(), "coffee");
}

// The last unit used from the inventory asks for an empty purchase, and the grid goes on
// without the item; a purchase made in the shop leaves the shop's grid as it was. The
// power-up set the store mapped goes with it.
TEST_F(StoreWindowTest, TheInventoryRebuildsWhenTheLastUnitGoesTheShopDoesNot) {
    items()->addItem("lucky_charm", 1, true);
    clock.advance(121 * 60000);
    const auto window = open(StoreWindowView::INVENTORY, "story");
    EXPECT_TRUE(in.hasMapping<PowerUPs>());
    EXPECT_EQ(slotNames(*window), (Names{"lucky_charm"}));
    press(part<UIBtnTrap>(slot(*window, "lucky_charm"), "use_btn_item"));
    EXPECT_EQ(items()->getItemCount("lucky_charm"), 0);
    EXPECT_EQ(buys, (Names{"[]"}));
    EXPECT_TRUE(slots(*window).empty());

    click(window->shopTab());
    click(window->categoryTab("energy"));
    ASSERT_TRUE(settle(*window));
    const auto before = slots(*window);
    in.getInstance<NtfBuyTransactionTestClass>()->dispatch(platform::core::Value::list({"coffee"}));
    EXPECT_EQ(slots(*window), before);
    windows->removeWindow(window);
    EXPECT_FALSE(in.hasMapping<PowerUPs>());
}

// A shop slot: "X1" and the price on the buy button with the currency's mark; a chest
// shows its first drop's count. A purchase that would pass the holding limit of a chest's
// first drop shows that item's limit message and asks to buy nothing; within the limit it
// asks once, and a second press while the accept window waits asks nothing more.
TEST_F(StoreWindowTest, AShopSlotChecksTheLimitOfWhatAPurchaseGives) {
    const auto window = open(StoreWindowView::SHOP, "energy");
    const auto coffee = slot(*window, "coffee");
    EXPECT_EQ(part<UITextField>(coffee, "count_text")->text(), "X1");
    auto* buy = part<UIButton>(coffee, "buy_btn_item");
    ASSERT_TRUE(buy);
    EXPECT_EQ(lastWord(buy->label()), "40");
    EXPECT_TRUE(buy->getChildByName("_soft")->visible());
    EXPECT_FALSE(buy->getChildByName("_hard")->visible());
    EXPECT_FALSE(part<UIBtnTrap>(coffee, "use_btn_item")->visible());
    click(buy);
    click(buy);
    EXPECT_EQ(buys, (Names{"coffee asked"})) << "one purchase a press, the second waits";

    items()->addItem("bomb", 97, true);
    windows->removeWindow(windows->topWindow());
    click(window->categoryTab("tools"));
    ASSERT_TRUE(settle(*window));
    buys.clear();
    // The bomb pack (not on the grid) stands for a chest: drawn by hand.
    const auto pack = std::make_shared<StoreShopItemView>(items()->getItemAsset("bomb_pack"), window);
    window->addChild(pack);
    ASSERT_TRUE(until([&] {
        advance(0.05);
        return pack->rootClip() != nullptr;
    }));
    EXPECT_EQ(part<UITextField>(pack, "count_text")->text(), "X3");
    click(part<UIButton>(pack, "buy_btn_item"));
    EXPECT_TRUE(buys.empty()) << "97 + 3 bombs pass the limit of 99";
    EXPECT_EQ(infos, (Names{"bomb limit"}));
    pack->removeFromParent();
}

// An "inventory" item the player holds shows the use button in the shop; using the last
// one brings the buy button back at once.
TEST_F(StoreWindowTest, AnInventoryItemHeldIsUsedFromTheShop) {
    items()->addItem("lucky_charm", 1, true);
    clock.advance(121 * 60000);
    const auto window = open(StoreWindowView::SHOP, "story");
    const auto charm = slot(*window, "lucky_charm");
    auto* buy = part<UIButton>(charm, "buy_btn_item");
    auto* use = part<UIBtnTrap>(charm, "use_btn_item");
    ASSERT_TRUE(buy && use);
    EXPECT_FALSE(buy->visible());
    EXPECT_TRUE(use->visible());
    press(use);
    EXPECT_EQ(items()->getItemCount("lucky_charm"), 0);
    EXPECT_TRUE(buy->visible());
    EXPECT_FALSE(use->visible());
}

// An inventory item on cooldown: the use button disabled and the time left counted down
// every second; at its end the button is enabled without reopening. An item that is not
// of use type "inventory" keeps a disabled button.
TEST_F(StoreWindowTest, TheCooldownCountsDownAndFreesTheUseButton) {
    items()->addItem("lucky_charm", 1, true);
    clock.advance((120 - 65) * 60000 - 9000);
    const auto window = open(StoreWindowView::INVENTORY, "story");
    const auto charm = slot(*window, "lucky_charm");
    auto* use = part<UIBtnTrap>(charm, "use_btn_item");
    auto* timer = part<UITextField>(charm, "timer_text");
    ASSERT_TRUE(use && timer);
    EXPECT_TRUE(use->disableState());
    EXPECT_TRUE(timer->visible());
    EXPECT_EQ(timer->text().substr(0, 5), "01:05") << timer->text();
    seconds(2);
    EXPECT_LT(timer->text(), "01:05:08") << "renewed as time goes";
    clock.advance(65 * 60000 + 10000);
    seconds(1.1);
    EXPECT_FALSE(use->disableState());
    EXPECT_FALSE(timer->visible());

    click(window->categoryTab("energy"));
    ASSERT_TRUE(settle(*window));
    EXPECT_TRUE(part<UIBtnTrap>(slot(*window, "coffee"), "use_btn_item")->disableState())
        << "coffee is \"auto\"";
}

// The energy tutorial points at the coffee cup's buy button: it reads 0; the pointed tap
// gives one cup for nothing in the case "item_buyed" and asks for the next step 150 ms
// later; the next pointed tap is an ordinary purchase.
TEST_F(StoreWindowTest, TheTutorialCoffeeIsFreeOnce) {
    auto tutorials = std::make_shared<storetest::FakeTutorials>();
    in.map<TutorialController>().toValue(std::static_pointer_cast<TutorialController>(tutorials));
    const auto window = open(StoreWindowView::SHOP, "energy");
    const auto cup = slot(*window, "coffee_cup");
    auto* buy = part<UIButton>(cup, "buy_btn_item");
    ASSERT_TRUE(buy);
    const std::string target = "window_store_itemSlot_shop#buy_btn_item";
    const int32_t hard = in.getInstance<UserHardCurrencyValue>()->hardCurrencyValue();
    const auto tap = [&] {
        in.getInstance<NtfTutorPointerRequest>()->dispatch(platform::core::Value::list({target}), "");
        const auto bounds = buy->getBounds(nullptr);
        in.getInstance<NtfSendGlobalTutorPoint>()->dispatch(
            nullptr, platform::display::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    };
    tutorials->targets = {target};
    in.getInstance<NtfTutorPointerRequest>()->dispatch(platform::core::Value::list({target}), "");
    EXPECT_EQ(lastWord(buy->label()), "0");
    const int before = steps;
    tap();
    EXPECT_EQ(lastWord(buy->label()), "2");
    EXPECT_EQ(items()->getItemCount("coffee_cup"), 1);
    EXPECT_EQ(in.getInstance<UserHardCurrencyValue>()->hardCurrencyValue(), hard);
    EXPECT_TRUE(buys.empty());
    const auto logged = cases();
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& c) { return c.rfind("item_buyed:", 0) == 0; }),
              1);
    seconds(0.2);
    EXPECT_GT(steps, before);
    tap();
    EXPECT_EQ(buys, (Names{"coffee_cup asked"}));
    EXPECT_EQ(items()->getItemCount("coffee_cup"), 1);
}
