/*
 * Fills the window from the item record of the view's power-up, sends the room its notifications
 * and waits for a purchase or the close button. completed() does the whole setup; later control
 * comes back through the button's binding or the transaction signal, and both paths end in
 * closeWindow(). Of the two, only the button's path also sends the notifications that set the room
 * going again.
 */
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpSlotView.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowView.h"

namespace game {

namespace pd = platform::display;

void BuyPowerUpWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _ntfResumed, _ntfFreeze, _ntfUnFreeze, _ntfAnomalyAnimate, _transaction, _items);
}

void BuyPowerUpWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &BuyPowerUpWindowMediator::btn_close_onClick);
}

void BuyPowerUpWindowMediator::completed() {
    BaseWindowMediator::completed();
    // A missing record skips the texts and the offers together, while the notifications, the
    // subscription and showWindow() below still run.
    if (const auto item = _items->getItemAsset(_view->powerName())) {
        if (UITextField* label = _view->label()) label->setText(item->displayName());
        if (UITextField* text = _view->description()) text->setText(item->description());
        addSlots();
    }
    _ntfResumed->dispatch();
    _ntfFreeze->dispatch();
    _ntfAnomalyAnimate->dispatch(false);
    // The lambda captures this, so its connection is kept in _bought, and destroy() drops it
    // before the base is torn down.
    _bought = _transaction->add([this](const platform::core::Value& bought) { onTransaction(bought); });
    showWindow();
}

void BuyPowerUpWindowMediator::addSlots() {
    const pd::DisplayObject* left = _view->leftPoint();
    const pd::DisplayObject* right = _view->rightPoint();
    if (!left || !right) return;
    const std::string& name = _view->powerName();
    // A pack is a record of its own, found by the id with the suffix: for "bomb" the lookup asks
    // for "bomb_pack".
    if (_items->getItemAsset(name + BuyPowerUpSlotView::PACK)) {
        _view->addChild(std::make_shared<BuyPowerUpSlotView>(name, pd::Point{left->x(), left->y()}));
        _view->addChild(std::make_shared<BuyPowerUpSlotView>(name, pd::Point{right->x(), right->y()},
                                                             BuyPowerUpSlotView::PACK));
    } else {
        // With the markers at x 200 and 600 the single offer is centred at 400; its y comes from
        // the left marker alone.
        _view->addChild(
            std::make_shared<BuyPowerUpSlotView>(name, pd::Point{(left->x() + right->x()) / 2, left->y()}));
    }
}

void BuyPowerUpWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // Held: closing may end this mediator.
    const auto resumed = _ntfResumed;
    const auto unfreeze = _ntfUnFreeze;
    const auto animate = _ntfAnomalyAnimate;
    closeWindow();
    resumed->dispatch();
    unfreeze->dispatch();
    animate->dispatch(true);
}

void BuyPowerUpWindowMediator::onTransaction(const platform::core::Value& bought) {
    // An empty list, or a value that is not a list, counts as no purchase.
    if (bought.isList() && bought.size() > 0) closeWindow();
}

void BuyPowerUpWindowMediator::destroy() {
    _bought.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
