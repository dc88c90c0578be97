#pragma once

#include <memory>

#include "game/model/powerUPs/ILaserMarkerLayer.h"

namespace game {

class RoomView;

// The laser layer of the room screen's view port: the view port's mediator tells it the
// view port for as long as it is on the stage. Only the default view port has a laser
// layer (the split one has no mediator either).
class LaserMarkerLayer final : public ILaserMarkerLayer {
public:
    void setRoomView(const std::shared_ptr<RoomView>& view);
    // Forgets the view port if it is that one.
    void clearRoomView(const RoomView& view);
    // None while no room is on the screen.
    std::shared_ptr<RoomView> roomView() const;

    bool onRoomScreen() const override;
    void addMarker(const std::shared_ptr<PlayRoomItemInfo>& item) override;
    void removeMarkers() override;
    size_t markerCount() const override;

private:
    std::weak_ptr<RoomView> _view;
};

}  // namespace game
