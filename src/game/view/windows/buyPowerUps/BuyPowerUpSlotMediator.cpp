/*
 * Fills one slot of the buy power-ups window and handles its buy button. completed looks up the
 * record by power name and pack, writes the picture, count and price, places the slot and starts
 * listening for purchases. A click checks the player's limit, then sends either a purchase request
 * or a limit notice. The result comes back separately through the transaction signal, and the slot
 * then resumes the room.
 */
#include "game/view/windows/buyPowerUps/BuyPowerUpSlotMediator.h"

#include <string>

#include "game/asset/common/AssetWithCountChanceAndWeight.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/view/windows/BaseWindowView.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpSlotView.h"

namespace game {

namespace {

constexpr const char* BUY_LABEL = "window_buy_powerups/btn_buy/text";

// Returns null for a record that is not a chest, for a chest with no drops, and for a first drop
// that carries no count. The caller therefore needs only one test.
std::shared_ptr<AssetWithCountChanceAndWeight> firstDrop(const InventoryItemAsset& record) {
    const auto* chest = dynamic_cast<const ChestItemAsset*>(&record);
    if (!chest || !chest->dropAssetList() || chest->dropAssetList()->list().empty()) return nullptr;
    return std::dynamic_pointer_cast<AssetWithCountChanceAndWeight>(chest->dropAssetList()->list().front());
}

}  // namespace

void BuyPowerUpSlotMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    // A plain pointer that is not owned: the injector must outlive this mediator, since a click
    // uses it to inject the item created at that moment.
    _injector = &in;
    in.fill(_view, _items, _buy, _transaction, _showInfo, _ntfResumed, _ntfUnFreeze, _ntfAnomalyAnimate);
}

void BuyPowerUpSlotMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_buy_onClick", &BuyPowerUpSlotMediator::btn_buy_onClick);
}

void BuyPowerUpSlotMediator::completed() {
    UIControlMediator::completed();
    // The window's picture of the same item stays in the cache for the next showing.
    if (UIImage* image = _view->image()) image->setDisposable(false);
    const std::string& powerName = _view->powerName();
    // The key is the two names joined: "a" with the pack "_5" looks up "a_5", and an empty pack
    // looks up "a" itself. Without a record the slot keeps the clip's own picture and texts, and
    // its button does nothing.
    _record = _items->getItemAsset(powerName + _view->pack());
    if (_record) {
        if (UIImage* image = _view->image()) image->setImageSrc(_record->imgSource());
        // A single item counts as one. For a pack the count is that of this power-up inside the
        // chest record.
        const int32_t units = _view->pack().empty()
                                  ? 1
                                  : _items->getItemsCountByNameInChest(_record->id().value_or(""), powerName);
        if (UITextField* count = _view->count()) count->setText("x" + std::to_string(units));
        if (UITextField* label = _view->buyLabel()) {
            // The pack's text now, the player's language once the texts are in.
            const std::string price = " " + std::to_string(_record->price());
            // The price is kept apart from the text, so the later callback builds the label afresh
            // and the price does not appear twice: "Buy" and 30 give "Buy 30", then the translated
            // word and 30. The label is held weakly because the texts may arrive after the slot is
            // gone.
            label->setText(label->text() + price);
            LocalizationController::addLocalizationReady(
                std::string(BUY_LABEL), [weak = std::weak_ptr<UITextField>(
                                             std::static_pointer_cast<UITextField>(label->sharedSelf())),
                                         price](const std::string& text) {
                    if (const auto alive = weak.lock()) alive->setText(text + price);
                });
        }
    }
    place();
    if (UIButton* buy = _view->buyButton()) buy->setCurrencyIcon("hard");
    // The handler captures this directly, so the connection must not outlive the mediator; destroy
    // drops it first.
    _bought = _transaction->add([this](const platform::core::Value& bought) { onTransaction(bought); });
}

// Centred on the point, in the window's space: the window's clip may be scaled down on
// wide screens, and the slot with it.
void BuyPowerUpSlotMediator::place() {
    const auto& clip = controlClip();
    if (!clip) return;
    const auto* window = dynamic_cast<const BaseWindowView*>(_view->parent());
    const float scale = window ? window->clipScale() : 1.0f;
    // Half the clip is taken off before scaling, so the centre stays on the scaled point. With
    // point 300, width 100 and scale 0.5, x is (300 - 50) * 0.5 = 125; the slot is then 50 wide
    // and its centre is at 150, which is 300 * 0.5.
    _view->setX((_view->point().x - clip->width() / 2) * scale);
    _view->setY((_view->point().y - clip->height() / 2) * scale);
    _view->setScale(scale);
}

void BuyPowerUpSlotMediator::btn_buy_onClick(UIButton*) {
    if (!_record) return;
    // A pack is judged by the item it gives: its first entry's units against that item's
    // limit.
    int32_t units = 1;
    std::shared_ptr<InventoryItemAsset> limited = _record;
    if (_record->type() == "chest") {
        const auto drop = firstDrop(*_record);
        const auto given = drop && drop->id() ? _items->getItemAsset(*drop->id()) : nullptr;
        // A pack whose first drop names no known item cannot be checked against a limit, so the
        // click ends here.
        if (!given) return;
        units = drop->count();
        limited = given;
    }
    // Reaching the limit exactly is allowed. With a limit of 10 and a pack of 3, a player with 7
    // may buy, and one with 8 gets the notice.
    if (_items->getItemCount(limited->id().value_or("")) + units <= limited->limit()) {
        // The request carries the record on sale, the pack itself if it is one, while the notice
        // below names the item whose limit was reached.
        const auto item = std::make_shared<InventoryItemIml>(_record);
        _injector->injectInto(item);
        _buy->dispatch({item}, true, nullptr, platform::core::Value::null());
    } else {
        _showInfo->dispatch(limited, LIMIT);
    }
}

// A value that is not a list, or an empty one, leaves the room as it is. The purchase is not
// compared with this slot's record, so any non-empty transaction resumes the room.
void BuyPowerUpSlotMediator::onTransaction(const platform::core::Value& bought) {
    if (!bought.isList() || bought.size() == 0) return;
    // Locals: the window closes on the same transaction, and this slot with it.
    const auto resumed = _ntfResumed;
    const auto unfreeze = _ntfUnFreeze;
    const auto animate = _ntfAnomalyAnimate;
    resumed->dispatch();
    unfreeze->dispatch();
    animate->dispatch(true);
}

void BuyPowerUpSlotMediator::destroy() {
    _bought.reset();
    _record.reset();
    UIControlMediator::destroy();
}

}  // namespace game
