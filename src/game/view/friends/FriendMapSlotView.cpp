/*
 * Keeps a slot's friend and photo permission, and signals one redraw for changes to either.
 */
#include "game/view/friends/FriendMapSlotView.h"

#include "game/view/friends/FriendMapControlView.h"

namespace game {

FriendMapSlotView::FriendMapSlotView(std::shared_ptr<FriendGlobalAsset> friendAsset)
    : UIControlView(FriendMapControlView::SOURCE, LIBRARY_ITEM, false, false),
      _friend(std::move(friendAsset)) {
    setName(LIBRARY_ITEM);
}

void FriendMapSlotView::allowPhoto() {
    // Permission is given once and outlasts a change of friend, so repeated calls cause no further
    // redraw.
    if (_photoAllowed) return;
    _photoAllowed = true;
    _friendChanged.dispatch();
}

void FriendMapSlotView::resetFriend(std::shared_ptr<FriendGlobalAsset> friendAsset) {
    _friend = std::move(friendAsset);
    _friendChanged.dispatch();
}

}  // namespace game
