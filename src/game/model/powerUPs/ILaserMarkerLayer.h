#pragma once

#include <cstddef>
#include <memory>

namespace game {

class PlayRoomItemInfo;

// The room view's laser layer as the laser reaches it: markers stand only on the room
// screen.
class ILaserMarkerLayer {
public:
    virtual ~ILaserMarkerLayer() = default;
    // The room screen is the active screen and shows a room view with a laser layer.
    virtual bool onRoomScreen() const = 0;
    // A marker over the item that ends when its own item is clicked.
    virtual void addMarker(const std::shared_ptr<PlayRoomItemInfo>& item) = 0;
    // Takes every marker off the laser layer and disposes of it.
    virtual void removeMarkers() = 0;
    virtual size_t markerCount() const = 0;
};

}  // namespace game
