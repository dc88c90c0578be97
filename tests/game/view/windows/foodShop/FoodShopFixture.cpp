/*
 * Prepares a food shop window for tests and drives it. SetUp installs the window's pack, connects
 * the offer wall, maps the mediators and starts recording buy requests in buys, so it must run
 * before open puts a window in the list. Tests then act through press and let time pass with
 * seconds.
 */
#include "FoodShopFixture.h"

#include <filesystem>
#include <fstream>

#include "game/asset/common/inventory/InventoryItemAsset.h"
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
#include "support/ContentDir.h"

namespace foodshoptest {

using namespace game;

void FoodShopFixture::SetUp() {
    RoomFlowFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the setup would go on over a half-built base.
    if (HasFatalFailure()) return;
    std::ifstream file(std::filesystem::path(testsupport::contentDir()) /
                       "ui/common/x1/window_food_shop.json");
    installPack("common/x1/window_food_shop.zip", windowtest::json::parse(file));
    sdk.connect("key", false);
    offerWall = std::make_shared<OfferWallController>(sdk, "key");
    in.map<OfferWallController>().toValue(offerWall);
    mediators->map<FoodShopWindowView>().toMediator<FoodShopWindowMediator>();
    mediators->map<FoodShopItemView>().toMediator<FoodShopItemMediator>();
    mediators->map<FoodShopAdItemView>().toMediator<FoodShopAdItemMediator>();
    listening.push_back(in.getInstance<NtfBuyButtonClicked>()->add(
        [this](const std::vector<std::shared_ptr<InventoryItemIml>>& bought, bool confirm,
               const std::shared_ptr<TutorialStep>&, const platform::core::Value&) {
            // One entry per item: a confirmed request for coffee_cup is stored as "coffee_cup
            // asked", an unconfirmed one as "coffee_cup".
            for (const auto& item : bought)
                buys.push_back(item->asset()->id().value_or("") + (confirm ? " asked" : ""));
        }));
}

std::shared_ptr<UserHealth> FoodShopFixture::health() {
    return in.getInstance<UserHealth>();
}

std::shared_ptr<ItemsController> FoodShopFixture::items() {
    return in.getInstance<ItemsController>();
}

std::shared_ptr<FoodShopWindowView> FoodShopFixture::open(int32_t required) {
    auto window = std::make_shared<FoodShopWindowView>(required);
    in.getInstance<WindowsList>()->addWindow(window);
    // ASSERT cannot be used in a function that returns a value, so after a failure here the window
    // is still returned.
    EXPECT_TRUE(loaded(*window));
    EXPECT_TRUE(until([&] {
        advance(0.05);
        return window->isWindowReady();
    }));
    return window;
}

bool FoodShopFixture::shown(const std::shared_ptr<FoodShopWindowView>& window) {
    return in.getInstance<WindowsList>()->getWindowByClass<FoodShopWindowView>() == window;
}

// Dispatches the click signal directly, without touch events or a check that the trap is visible.
// A null trap fails the test but ends only this call.
void FoodShopFixture::press(UIBtnTrap* trap) {
    ASSERT_TRUE(trap);
    trap->onClick().dispatch(trap);
}

void FoodShopFixture::seconds(double count) {
    // Twenty steps of 50 ms make a second: 2.5 gives 50 steps, while a remainder under 0.05 is
    // dropped.
    for (int i = 0; i < static_cast<int>(count * 20); ++i) {
        clock.advance(50);
        turns();
        advance(0.05);
    }
}

}  // namespace foodshoptest
