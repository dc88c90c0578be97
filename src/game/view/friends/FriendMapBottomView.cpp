/*
 * Pairs a panel taken over from the control clip with the strip's friend list, whose places are
 * changed by index.
 */
#include "game/view/friends/FriendMapBottomView.h"

namespace game {

FriendMapBottomView::FriendMapBottomView(std::shared_ptr<platform::display::DisplayObjectContainer> panel,
                                         std::string friendId,
                                         std::vector<std::shared_ptr<FriendGlobalAsset>> friends)
    : _panel(std::move(panel)), _friendId(std::move(friendId)), _friends(std::move(friends)) {
    setName("friend_map_bottom");
    if (_panel) {
        _panel->setPosition(0, 0);
        addChild(_panel);
    }
}

// An index past the end is ignored, so the list never grows: with 5 friends, index 5 changes
// nothing.
void FriendMapBottomView::replaceFriend(size_t index, std::shared_ptr<FriendGlobalAsset> replacement) {
    if (index < _friends.size()) _friends[index] = std::move(replacement);
}

void FriendMapBottomView::dispose() {
    _panel.reset();
    Sprite::dispose();
}

}  // namespace game
