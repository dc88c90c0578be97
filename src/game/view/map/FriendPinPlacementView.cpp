#include "game/view/map/FriendPinPlacementView.h"

#include "game/model/location/GameLocation.h"
#include "game/view/map/PinPlacementView.h"

namespace game {

FriendPinPlacementView::FriendPinPlacementView(std::shared_ptr<GameLocation> location,
                                               std::shared_ptr<platform::display::DisplayObject> placeClip,
                                               std::string friendId)
    : UIControlView(PinPlacementView::SOURCE, PinPlacementView::LIBRARY_ITEM, false, false),
      _location(std::move(location)),
      _placeClip(std::move(placeClip)),
      _friendId(std::move(friendId)) {
    // Scripts and the tutorial find a pin by its location, as on the player's own map.
    if (_location) setName(_location->locationName());
}

void FriendPinPlacementView::dispose() {
    _location.reset();
    _placeClip.reset();
    UIControlView::dispose();
}

}  // namespace game
