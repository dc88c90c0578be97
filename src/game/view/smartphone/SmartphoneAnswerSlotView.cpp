/*
 * Keeps the answer a button stands for and the width it currently claims, and calls the owner's
 * callback on each width that is set.
 */
#include "game/view/smartphone/SmartphoneAnswerSlotView.h"

#include "game/asset/common/phoneDialogs/AnswerAsset.h"
#include "game/utils/Links.h"

namespace game {

SmartphoneAnswerSlotView::SmartphoneAnswerSlotView(std::string contactID, std::shared_ptr<AnswerAsset> answer,
                                                   std::function<void()> relayout)
    : UIControlView(Links::WINDOW_PHONE_DIALOG, ITEM, false, false),
      _contactID(std::move(contactID)),
      _asset(std::move(answer)),
      _relayout(std::move(relayout)) {
    // An answer without an id leaves the view unnamed.
    if (_asset && _asset->id()) setName(*_asset->id());
}

void SmartphoneAnswerSlotView::setWidth(float value) {
    _width = value;
    // Runs after the store, so a callback that reads width() gets the new value.
    if (_relayout) _relayout();
}

}  // namespace game
