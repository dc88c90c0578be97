/*
 * Matches a pending intermediate screen against a location and a moment.
 */
#include "game/model/screens/queue/inter/IntermediateScreenItem.h"

namespace game {

bool IntermediateScreenItem::canShowOn(const LocationType& location,
                                       const IntermediateScreenDusplayOn& displayOn) const {
    // A null place is skipped, and an empty list matches nothing.
    for (const auto& place : _param->displayParams())
        if (place && place->location() == location && place->displayOn() == displayOn) return true;
    return false;
}

}  // namespace game
