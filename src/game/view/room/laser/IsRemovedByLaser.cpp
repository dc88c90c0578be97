/*
 * Approves when the injected view says it is removed by the laser type; without a view the answer
 * is false.
 */
#include "game/view/room/laser/IsRemovedByLaser.h"

#include "game/view/room/laser/LaserPowerUPView.h"
#include "game/view/room/laser/RemoveType.h"

namespace game {

void IsRemovedByLaser::inject(platform::mvc::Injector& in) {
    in.fill(_view);
}

bool IsRemovedByLaser::approve() const {
    return _view && _view->removedBy(RemoveType::LASER);
}

}  // namespace game
