/*
 * Announces to the room that a power-up window has opened and, at the close button, that play goes
 * on. completed() fills the texts, sends the three notifications and shows the window;
 * btn_close_onClick() sends their counterparts after closing.
 */
#include "game/view/windows/room/BuyPowerUpWindowMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/view/windows/room/BuyPowerUpWindowView.h"

namespace game {

void BuyPowerUpWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _ntfResumed, _ntfFreeze, _ntfUnFreeze, _ntfAnomalyAnimate);
    // Without the items controller the window still opens, with the power's id as its title and no
    // description.
    if (in.hasMapping<ItemsController>()) in.fill(_items);
}

void BuyPowerUpWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &BuyPowerUpWindowMediator::btn_close_onClick);
}

void BuyPowerUpWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto item = _items ? _items->getItemAsset(_view->powerName()) : nullptr;
    if (UITextField* label = _view->label()) label->setText(item ? item->displayName() : _view->powerName());
    if (UITextField* text = _view->description()) text->setText(item ? item->description() : "");
    _ntfResumed->dispatch();
    _ntfFreeze->dispatch();
    // The flag tells stopping from starting: false here, true when the window is closed. The
    // resumed notification, by contrast, is sent unchanged at both ends.
    _ntfAnomalyAnimate->dispatch(false);
    showWindow();
}

void BuyPowerUpWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // Held: closing may end this mediator.
    const auto resumed = _ntfResumed;
    const auto unfreeze = _ntfUnFreeze;
    const auto animate = _ntfAnomalyAnimate;
    closeWindow();
    // These go out after the window has closed, through the local copies, as the members may be
    // gone by then.
    resumed->dispatch();
    unfreeze->dispatch();
    animate->dispatch(true);
}

}  // namespace game
