/*
 * Shows one power-up with its picture and owned count, and opens the buying window when it is
 * tapped. The count is read from the items controller at completion and again whenever an added
 * item is announced. Both listeners are set up in completed() and dropped in destroy().
 */
#include "game/view/windows/room/RoomPowerupItemMediator.h"

#include <string>

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowView.h"
#include "game/view/windows/room/RoomPowerupItemView.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

void RoomPowerupItemMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _ntfAdded, _windows);
    fillIfMapped(in, _items);
}

void RoomPowerupItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto& powerUp = _view->powerUp();
    // Leaving here, before any listener exists, is what lets showCount() and onTouch() use the
    // power-up without checking it.
    if (!clip || !powerUp) return;
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("powerup_image")))
        if (TaskPictures::plainAddress(powerUp->imgSource())) image->setImageSrc(powerUp->imgSource());
    showCount();
    // The announced item and amount are ignored: an addition of any item makes the count be read
    // afresh, so it cannot drift from the controller's.
    _added = _ntfAdded->add([this](const auto&, int) { showCount(); });
    _touch =
        _view->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& e) { onTouch(e); });
}

void RoomPowerupItemMediator::showCount() {
    const std::shared_ptr<UIClip>& clip = controlClip();
    auto* count = clip ? dynamic_cast<UITextField*>(clip->getChildByName("count_txt")) : nullptr;
    const auto& id = _view->powerUp()->id();
    // Shows 0 when there is no items controller or the power-up has no id.
    if (count) count->setText(std::to_string(_items && id ? _items->getItemCount(*id) : 0));
}

void RoomPowerupItemMediator::onTouch(TouchEvent& event) {
    const auto* touch = event.getTouch(_view.get(), TouchPhase::Ended);
    // Touches that have not ended are ignored, and the id must be present because it is
    // dereferenced for the buying window below.
    if (!touch || !_view->powerUp()->id()) return;
    // Ended over the power-up, not dragged off it.
    const auto local = _view->globalToLocal({touch->globalX(), touch->globalY()});
    if (!_view->hitTest(local)) return;
    _windows->addWindow(std::make_shared<BuyPowerUpWindowView>(*_view->powerUp()->id()));
}

void RoomPowerupItemMediator::destroy() {
    // Both handlers capture this mediator, so they are let go before the base class tears down.
    _added = {};
    _touch = {};
    UIControlMediator::destroy();
}

}  // namespace game
