/*
 * Hands its room view to the laser markers' layer in initialize() and withdraws it in destroy(),
 * unless another has replaced it.
 */
#include "game/view/powerup/laser/RoomLaserLayerMediator.h"

#include "game/view/powerup/laser/LaserMarkerLayer.h"
#include "game/view/room/RoomView.h"

namespace game {

void RoomLaserLayerMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _markers);
}

void RoomLaserLayerMediator::initialize() {
    _markers->setRoomView(_view);
}

void RoomLaserLayerMediator::destroy() {
    _markers->clearRoomView(*_view);
}

}  // namespace game
