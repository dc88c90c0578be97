/*
 * Stores the dot's measured width and then notifies the row, so a relayout reading width() sees
 * the new value.
 */
#include "game/view/smartphone/SmartphoneRadioSlotView.h"

#include "game/utils/Links.h"

namespace game {

SmartphoneRadioSlotView::SmartphoneRadioSlotView(std::function<void()> relayout)
    : UIControlView(Links::WINDOW_PHONE_DIALOG, ITEM, false, false), _relayout(std::move(relayout)) {}

void SmartphoneRadioSlotView::setWidth(float value) {
    _width = value;
    if (_relayout) _relayout();
}

}  // namespace game
