/*
 * Reads the first friend's id from the queue item's data, so the item must carry it under "id".
 */
#include "game/view/friends/FriendMapView.h"

#include "game/model/screens/ScreenData.h"

namespace game {

FriendMapView::FriendMapView(std::shared_ptr<ScreenQueueItem> item) : BaseScreen(std::move(item)) {
    setName("friend_map");
    const platform::core::Value& data = this->item()->data().value();
    _friendId = data.get("id").toText();
}

}  // namespace game
