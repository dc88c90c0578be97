/*
 * Approves when the injected marker view reports LASER as one of its removals, and refuses without
 * a view.
 */
#include "game/view/powerup/laser/IsRemovedByLaser.h"

#include "game/view/powerup/laser/LaserPowerUPView.h"
#include "game/view/powerup/laser/RemoveType.h"

namespace game {

void IsRemovedByLaser::inject(platform::mvc::Injector& in) {
    in.fill(_view);
}

bool IsRemovedByLaser::approve() const {
    return _view && _view->removedBy(RemoveType::LASER);
}

}  // namespace game
