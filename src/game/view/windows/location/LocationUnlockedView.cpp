/*
 * The asset and the room profile are not stored but asked of the held location at each call, and
 * both are null without one. dispose() drops that location, so callers that need either after
 * closing must take it beforehand.
 */
#include "game/view/windows/location/LocationUnlockedView.h"

#include "game/asset/uiElements/UIScrollArea.h"
#include "game/model/location/GameLocation.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

LocationUnlockedView::LocationUnlockedView(std::shared_ptr<GameLocation> location)
    : BaseWindowView(SOURCE, std::make_shared<MapWindowDisplayParams>(), true, SOUND),
      _location(std::move(location)) {}

std::shared_ptr<GameLocationAsset> LocationUnlockedView::locationAsset() const {
    return _location ? _location->locationAsset() : nullptr;
}

std::shared_ptr<PlayRoomProfile> LocationUnlockedView::roomProfile() const {
    return _location ? _location->roomProfile() : nullptr;
}

UIScrollArea* LocationUnlockedView::dropList() const {
    return clipChild<UIScrollArea>("drop_list");
}

void LocationUnlockedView::dispose() {
    _location.reset();
    BaseWindowView::dispose();
}

}  // namespace game
