/*
 * Connects the offer-wall SDK at most once, and not on a desktop.
 */
#include "game/model/metrics/OfferWallController.h"

#include "game/GlobalConst.h"

namespace game {

void OfferWallController::init() {
    if (_created) return;
    _created = true;
    if (!GlobalConst::IS_DESKTOP()) _sdk.connect(_sdkKey, false);
}

}  // namespace game
