/*
 * Fills the row item's clip once it is ready and turns a tap on its picture into a purchase.
 * completed() writes the name and picture from the view's asset and listens for touches on the
 * image. onTouch() carries its state from one event to the next in _tap and _moveCount, and calls
 * buy() when a touch ends as a tap.
 */
#include "game/view/windows/events/EventItemMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/view/windows/events/EventItemView.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

void EventItemMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _injector, _buy);
}

void EventItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto& asset = _view->asset();
    // Without a clip or an asset nothing is filled and no listener is set, so the item can't be
    // bought.
    if (!clip || !asset) return;
    if (auto* name = dynamic_cast<UITextField*>(clip->getChildByName("item_name")))
        name->setText(asset->displayName());
    auto* image = dynamic_cast<UIImage*>(clip->getChildByName("item_image"));
    if (!image) return;
    image->setImageSrc(asset->imgSource());
    // A plain pointer, not an owner: onTouch() needs it to pick out touches on this image.
    _image = image;
    _touch =
        image->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& e) { onTouch(e); });
}

void EventItemMediator::onTouch(TouchEvent& event) {
    const auto* touch = event.getTouch(_image);
    if (!touch) return;
    switch (touch->phase()) {
        case TouchPhase::Began:
            _tap = true;
            break;
        case TouchPhase::Moved:
            // Moves are counted, not measured by distance: from a count of zero, the fourth still
            // leaves a tap and the fifth clears it.
            if (++_moveCount > MAX_MOVES) {
                _tap = false;
                _moveCount = 0;
            }
            break;
        case TouchPhase::Ended:
            if (!_tap) break;
            _tap = false;
            _moveCount = 0;
            buy();
            break;
        default:
            break;
    }
}

// One unit, confirmed first, without a tutorial step or a count panel.
void EventItemMediator::buy() {
    const auto item = std::make_shared<InventoryItemIml>(_view->asset());
    // The item gets its dependencies before register_(), and both come before it is handed to the
    // store.
    _injector->injectInto(item);
    item->register_();
    _buy->dispatch({item}, true, nullptr, platform::core::Value());
}

void EventItemMediator::destroy() {
    // The listener captures this, so it goes before the image pointer and the base class's state.
    _touch = {};
    _image = nullptr;
    UIControlMediator::destroy();
}

}  // namespace game
