/*
 * Names the clip to load and remembers two friend ids.
 */
#include "game/view/friends/FriendMapControlView.h"

namespace game {

FriendMapControlView::FriendMapControlView(std::string friendId)
    : UIControlView(SOURCE, LIBRARY_ITEM), _friendId(std::move(friendId)) {
    setName("friend_map_control");
}

void FriendMapControlView::switchTo(std::string friendId) {
    // With A on show, switching to B and then C leaves B as the previous friend.
    _previousFriendId = std::exchange(_friendId, std::move(friendId));
}

}  // namespace game
