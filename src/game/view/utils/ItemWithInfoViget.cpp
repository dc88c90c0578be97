/*
 * Tells a tap from a drag on a picture and dispatches a notification with the item for a tap. The
 * listener lives from register_() to remove(), and the notification has to be injected before a
 * tap can end. The phases of a touch work together through a stationary flag and a move counter.
 */
#include "game/view/utils/ItemWithInfoViget.h"

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/notify/NtfShowItemInfo.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

ItemWithInfoViget::ItemWithInfoViget(std::shared_ptr<AssetItem> asset,
                                     std::shared_ptr<platform::display::DisplayObject> clip)
    : _asset(std::move(asset)), _clip(std::move(clip)) {}

void ItemWithInfoViget::inject(platform::mvc::Injector& in) {
    in.fill(_ntfShowItemInfo);
}

void ItemWithInfoViget::register_() {
    _touch =
        _clip->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& e) { onTouch(e); });
}

void ItemWithInfoViget::remove() {
    // Listening ends before the clip is disposed.
    _touch = {};
    if (_clip) _clip->dispose();
}

void ItemWithInfoViget::onTouch(TouchEvent& event) {
    const auto* touch = event.getTouch(_clip.get());
    if (!touch) return;
    switch (touch->phase()) {
        case TouchPhase::Began:
            // Each touch counts its own moves: a drag must not spoil the next tap.
            _stationary = true;
            _moveCount = 0;
            break;
        case TouchPhase::Moved:
            // With MAX_MOVES at 4, four moves still count as a tap and the fifth makes the touch a
            // drag.
            if (++_moveCount > MAX_MOVES) {
                _stationary = false;
                _moveCount = 0;
            }
            break;
        case TouchPhase::Ended:
            if (!_stationary) break;
            _moveCount = 0;
            // Lowered until the next touch begins, so one touch opens the information at most
            // once.
            _stationary = false;
            _ntfShowItemInfo->dispatch(
                _asset, dynamic_cast<ChestItemAsset*>(_asset.get()) && !itemFromDrop ? FROM_INVENTORY : "");
            break;
        default:
            break;
    }
}

}  // namespace game
