#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class GameLocation;

// A location's pin on a friend's town: the city map's pin item, standing on the
// location's place marker at its natural size, for the friend whose town it is. It is
// named after its location.
class FriendPinPlacementView : public UIControlView {
public:
    FriendPinPlacementView(std::shared_ptr<GameLocation> location,
                           std::shared_ptr<platform::display::DisplayObject> placeClip, std::string friendId);

    const std::shared_ptr<GameLocation>& location() const { return _location; }
    const std::shared_ptr<platform::display::DisplayObject>& placeClip() const { return _placeClip; }
    const std::string& friendId() const { return _friendId; }

    // Lets go of the location and the marker, then disposes the pin.
    void dispose() override;

private:
    std::shared_ptr<GameLocation> _location;
    std::shared_ptr<platform::display::DisplayObject> _placeClip;
    std::string _friendId;
};

}  // namespace game
