/*
 * Makes friend pins for the shared town content and can clear them again for another friend.
 */
#include "game/view/map/FriendMapContentView.h"

#include <vector>

#include "game/view/map/FriendPinPlacementView.h"

namespace game {

using platform::display::DisplayObject;

FriendMapContentView::FriendMapContentView(std::string friendId) : _friendId(std::move(friendId)) {
    setName("friend_map_content");
}

std::shared_ptr<DisplayObject> FriendMapContentView::makePin(const std::shared_ptr<GameLocation>& location,
                                                             const std::shared_ptr<DisplayObject>& marker) {
    return std::make_shared<FriendPinPlacementView>(location, marker, _friendId);
}

void FriendMapContentView::removeLocations() {
    // Pins are gathered first and removed afterwards: removing inside the index loop would shift
    // later children down, so of two neighbouring pins the second would be skipped.
    std::vector<std::shared_ptr<DisplayObject>> pins;
    for (int i = 0; i < content()->numChildren(); ++i) {
        const auto& child = content()->getChildAt(i);
        if (dynamic_cast<FriendPinPlacementView*>(child.get())) pins.push_back(child);
    }
    for (const auto& pin : pins) pin->removeFromParent(true);
}

}  // namespace game
