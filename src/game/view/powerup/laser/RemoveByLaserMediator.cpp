/*
 * Takes the marker off its layer when the laser is activated on the marker's own item, listening
 * from initialize() until destroy().
 */
#include "game/view/powerup/laser/RemoveByLaserMediator.h"

#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/notify/NtfLaserPowerUpActivated.h"
#include "game/view/powerup/laser/LaserPowerUPView.h"

namespace game {

void RemoveByLaserMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _ntfLaserActivated);
}

void RemoveByLaserMediator::initialize() {
    _activated = _ntfLaserActivated->add([this](const std::shared_ptr<IPlayRoomItemInfo>& item) {
        // The null test keeps a signal without an item from matching a marker without one.
        if (item && item.get() == _view->item().get()) _view->removeFromParent();
    });
}

void RemoveByLaserMediator::destroy() {
    _activated.reset();
}

}  // namespace game
