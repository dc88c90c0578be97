/*
 * Carries a message's side, contact and record for the mediator, and the size the mediator sends
 * back. Hiding the tail and laying out may come in either order: the request is kept as a flag and
 * applied again after layout.
 */
#include "game/view/smartphone/SmartphoneMessageSlotView.h"

#include "game/asset/common/AssetItem.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/utils/Links.h"

namespace game {

SmartphoneMessageSlotView::SmartphoneMessageSlotView(std::string type, std::string contactID,
                                                     std::shared_ptr<AssetItem> asset)
    : UIControlView(Links::WINDOW_PHONE_DIALOG, ITEM, false, false),
      _type(std::move(type)),
      _contactID(std::move(contactID)),
      _asset(std::move(asset)) {}

std::string SmartphoneMessageSlotView::messageId() const {
    // Empty when there is no record or the record has no id.
    return _asset ? _asset->id().value_or("") : "";
}

void SmartphoneMessageSlotView::hideTail() {
    _tailHidden = true;
    applyTail();
}

void SmartphoneMessageSlotView::applyTail() {
    // Before the root clip exists only the flag is kept; setLaidOutSize() calls this again later.
    if (!rootClip() || !_tailHidden) return;
    for (const char* name : {"msg_bg_tail", "player_msg_bg_tail"})
        if (auto* tail = rootClip()->getChildByName(name)) {
            tail->setVisible(false);
            tail->setTouchable(false);
        }
}

void SmartphoneMessageSlotView::setLaidOutSize(float width, float height) {
    _width = width;
    _height = height;
    // Catches a hideTail() that came before the clip was there.
    applyTail();
}

float SmartphoneMessageSlotView::width() {
    // Until a layout has been set, the base view's size is used.
    return _width ? *_width : UIControlView::width();
}

float SmartphoneMessageSlotView::height() {
    return _height ? *_height : UIControlView::height();
}

}  // namespace game
