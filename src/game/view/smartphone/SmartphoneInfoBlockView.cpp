/*
 * Holds the measured height of the info block and reports each one set through the relayout
 * callback.
 */
#include "game/view/smartphone/SmartphoneInfoBlockView.h"

#include "game/utils/Links.h"

namespace game {

SmartphoneInfoBlockView::SmartphoneInfoBlockView(std::string contactID, std::function<void()> relayout)
    : UIControlView(Links::WINDOW_PHONE_DIALOG, ITEM, false, false),
      _contactID(std::move(contactID)),
      _relayout(std::move(relayout)) {}

void SmartphoneInfoBlockView::setHeight(float value) {
    _height = value;
    // Called even when the height is unchanged; an empty callback is skipped.
    if (_relayout) _relayout();
}

}  // namespace game
