/*
 * Keeps a marker's item, the list of what ends it and its active flag, as given at construction.
 */
#include "game/view/powerup/laser/LaserPowerUPView.h"

#include <algorithm>

#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/view/powerup/laser/RemoveType.h"

namespace game {

LaserPowerUPView::LaserPowerUPView(std::shared_ptr<PlayRoomItemInfo> item, RemoveTypes removeBy, bool active)
    : _item(std::move(item)), _removeBy(std::move(removeBy)), _active(active) {}

std::shared_ptr<IPowerUpTarget> LaserPowerUPView::target() const {
    return _item;
}

bool LaserPowerUPView::removedBy(const RemoveType& type) const {
    // Types match by address, not by name, so the list must point at the shared constants.
    return std::find(_removeBy.begin(), _removeBy.end(), &type) != _removeBy.end();
}

}  // namespace game
