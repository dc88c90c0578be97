/*
 * Keeps one food offer in step with the number of units owned and turns a press into eating or
 * buying. inject must come first, since initialize reads the view and the signals it fills in;
 * initialize then fills the offer, asks for the texts and subscribes. The count and buy texts and
 * the signals for items added or removed lead to showCount, which reads the count afresh. Both
 * buttons lead to press, which chooses by the count at that moment. destroy drops the connections
 * and ends the guard on the callbacks.
 */
#include "game/view/windows/foodShop/FoodShopItemMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/inventory/Inventory.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfInventoryItemAssetRemoved.h"
#include "game/view/windows/foodShop/FoodShopBaseItemView.h"

namespace game {

FoodShopItemMediator::FoodShopItemMediator() = default;

FoodShopItemMediator::~FoodShopItemMediator() = default;

void FoodShopItemMediator::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_view, _items, _buy, _added, _removed);
    // Inventory is optional: without a mapping the pointer stays null and press wraps the record
    // itself.
    if (in.hasMapping<Inventory>()) _inventory = in.getInstance<Inventory>();
    injectBase(in, _view);
}

std::string FoodShopItemMediator::itemId() const {
    const auto& record = _view->record();
    return record ? record->id().value_or("") : std::string();
}

void FoodShopItemMediator::initialize() {
    fillOffer();
    LocalizationController::addLocalizationReady(std::string(COUNT_TEXT),
                                                 _life.guard([this](const std::string& text) {
                                                     _countText = text;
                                                     showCount();
                                                 }));
    LocalizationController::addLocalizationReady(std::string(BUY_TEXT),
                                                 _life.guard([this](const std::string& text) {
                                                     _buyText = text;
                                                     showCount();
                                                 }));
    if (UIBtnTrap* use = _view->useButton()) {
        LocalizationController::addLocalizationReady(std::string(USE_TEXT),
                                                     _life.guard([this](const std::string& text) {
                                                         // The button is looked up again when the text comes,
                                                         // rather than kept as a pointer that the button
                                                         // might not outlast.
                                                         if (UIBtnTrap* button = _view->useButton())
                                                             button->setLabel(text);
                                                     }));
        _connections.push_back(use->onClick().add(_life.guard([this](UIBtnTrap*) { press(); })));
    }
    if (UIButton* buy = _view->buyButton())
        _connections.push_back(buy->onClick().add(_life.guard([this](UIButton*) { press(); })));
    const auto changed = [this](const std::shared_ptr<InventoryItemAsset>& item) {
        // Changes to other items are ignored. The same check serves both signals, and the extra
        // number of the added signal is not needed because showCount asks for the total.
        if (item && item->id().value_or("") == itemId()) showCount();
    };
    _connections.push_back(_added->add(
        _life.guard([changed](const std::shared_ptr<InventoryItemAsset>& item, int) { changed(item); })));
    _connections.push_back(_removed->add(_life.guard(changed)));
    showCount();
}

// Both branches show one button and hide the other, so a repeated call after a purchase or a meal
// leaves no trace of the earlier state. A missing record gives a price of 0.
void FoodShopItemMediator::showCount() {
    const int32_t owned = _items->getItemCount(itemId());
    if (UITextField* count = _view->countText()) {
        count->setText(_countText + " " + std::to_string(owned));
        count->setColor(owned > 0 ? SOME_COLOUR : NONE_COLOUR);
    }
    if (platform::display::DisplayObject* icon = _view->useIcon()) icon->setVisible(false);
    UIButton* buy = _view->buyButton();
    UIBtnTrap* use = _view->useButton();
    if (owned > 0) {
        if (use) use->setVisible(true);
        if (buy) buy->setVisible(false);
        return;
    }
    if (buy) {
        const auto& record = _view->record();
        buy->setLabel(_buyText + " " + std::to_string(record ? record->price() : 0));
        buy->setCurrencyIcon(std::string("hard"));
        buy->setVisible(true);
    }
    if (use) use->setVisible(false);
}

void FoodShopItemMediator::press() {
    const std::string id = itemId();
    if (id.empty()) return;
    if (_items->getItemCount(id) > 0) {
        eat();
        return;
    }
    auto item = _inventory ? _inventory->getItemForName(id) : nullptr;
    if (!item) {
        // An item of no inventory category: its own wrapper.
        item = std::make_shared<InventoryItemIml>(_view->record());
        _injector->injectInto(item);
    }
    _buy->dispatch({item}, true, nullptr, platform::core::Value::null());
}

void FoodShopItemMediator::eat() {
    const std::string id = itemId();
    const std::string buff = firstBuff();
    if (_buffs && !buff.empty() && _buffs->exceedLimit(buff)) {
        // The class is full: the player chooses to let the weaker buff go, or keeps the food.
        const std::weak_ptr<ItemsController> items = _items;
        // The answer may come after this offer is gone or the food has been used up, so the
        // callback holds no pointer to the mediator, only a weak one to the items and its own copy
        // of the id, and counts again before eating.
        _buffs->openConfirmWindow(buff, [items, id] {
            if (const auto alive = items.lock(); alive && alive->getItemCount(id) > 0) alive->useItem(id);
        });
        return;
    }
    // Reached when there are no buffs to ask, the food has no buff, or its buff is within the
    // limit.
    _items->useItem(id);
}

void FoodShopItemMediator::destroy() {
    _connections.clear();
    _life.end();
}

}  // namespace game
