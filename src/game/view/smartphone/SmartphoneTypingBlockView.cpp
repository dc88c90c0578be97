/*
 * Remembers whether the contact is typing or offline, and the line's height as its mediator
 * measures it.
 */
#include "game/view/smartphone/SmartphoneTypingBlockView.h"

#include "game/utils/Links.h"

namespace game {

SmartphoneTypingBlockView::SmartphoneTypingBlockView(std::string contactID, std::function<void()> relayout,
                                                     bool typing)
    : UIControlView(Links::WINDOW_PHONE_DIALOG, ITEM, false, false),
      _contactID(std::move(contactID)),
      _relayout(std::move(relayout)),
      _typing(typing) {}

void SmartphoneTypingBlockView::setHeight(float value) {
    _height = value;
    // The height is already stored, so a message list that reads it here gets the new one.
    if (_relayout) _relayout();
}

}  // namespace game
