#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/command/room/RoomFlowFixture.h"
#include "game/view/windows/foodShop/FoodShopWindowView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/native/EventJournal.h"
#include "platform/native/OfferWallSdk.h"

namespace game {
class ItemsController;
class OfferWallController;
class UserHealth;
}  // namespace game

namespace foodshoptest {

// The food shop over the demo's items and buffs, its pack and mediators as the game maps
// them, with the offer wall's sandbox (connected unless a test disconnects it) and the buy
// requests heard.
struct FoodShopFixture : roomflowtest::RoomFlowFixture {
    platform::native::EventJournal journal{clock, ""};
    platform::native::OfferWallSdk sdk{journal};
    std::shared_ptr<game::OfferWallController> offerWall;
    std::vector<std::string> buys;

    void SetUp() override;
    std::shared_ptr<game::UserHealth> health();
    std::shared_ptr<game::ItemsController> items();
    // The window added to the list and played until it stands.
    std::shared_ptr<game::FoodShopWindowView> open(int32_t required);
    bool shown(const std::shared_ptr<game::FoodShopWindowView>& window);
    template <class T>
    static T* part(game::FoodShopWindowView& window, int slot, const std::string& name) {
        auto* panel = window.slotPanel(slot);
        return panel ? dynamic_cast<T*>(panel->getChildByName(name)) : nullptr;
    }
    static void press(game::UIBtnTrap* trap);
    // The clock and the frames move on together.
    void seconds(double count);
};

}  // namespace foodshoptest
