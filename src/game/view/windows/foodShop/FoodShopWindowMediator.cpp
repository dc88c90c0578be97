/*
 * Places an offer view in each slot panel and closes the window on enough energy or on the close
 * button. completed subscribes to health changes, fills the slots and only then shows the window;
 * a slot without a panel or record is logged and skipped while the others go on. The two ways of
 * closing share _closing, so that closeWindow is called once between them.
 */
#include "game/view/windows/foodShop/FoodShopWindowMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfUserProfileHealthChanged.h"
#include "game/view/windows/foodShop/FoodShopBaseItemView.h"
#include "game/view/windows/foodShop/FoodShopWindowView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

void FoodShopWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _items, _healthChanged);
}

void FoodShopWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &FoodShopWindowMediator::btn_close_onClick);
}

void FoodShopWindowMediator::completed() {
    BaseWindowMediator::completed();
    _health = _healthChanged->add([this](int, int health) { onHealthChanged(health); });
    for (int number = 1; number <= FoodShopWindowView::SLOT_COUNT; ++number) {
        // Slots count from 1 and OFFERS from 0, so slot 2 takes OFFERS[1], "cake". The last entry
        // has to stay the video, as the branch below picks the view class by slot number alone.
        const char* id = OFFERS[number - 1];
        auto* panel = _view->slotPanel(number);
        const auto record = _items->getItemAsset(id);
        if (!panel || !record) {
            platform::core::Log::error(std::string("window_food_shop: slot ") + std::to_string(number) +
                                       (panel ? " has no record " + std::string(id) : " is not in the pack"));
            continue;
        }
        if (number == FoodShopWindowView::SLOT_COUNT)
            panel->addChild(std::make_shared<FoodShopAdItemView>(panel, record));
        else
            panel->addChild(std::make_shared<FoodShopItemView>(panel, record));
    }
    showWindow();
}

// With 50 required, a change to 49 leaves the window open and one to 50 closes it.
void FoodShopWindowMediator::onHealthChanged(int health) {
    if (_closing || _view->requiredHealth() > health) return;
    _closing = true;
    _health.reset();
    closeWindow();
}

void FoodShopWindowMediator::btn_close_onClick(UIButton*) {
    if (_closing) return;
    _closing = true;
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

void FoodShopWindowMediator::destroy() {
    _health.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
