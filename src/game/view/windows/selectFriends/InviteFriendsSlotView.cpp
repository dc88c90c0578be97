/*
 * Builds a friend's slot from the select-friends pack and announces its mark.
 */
#include "game/view/windows/selectFriends/InviteFriendsSlotView.h"

#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/utils/Links.h"

namespace game {

InviteFriendsSlotView::InviteFriendsSlotView(std::shared_ptr<FriendGlobalAsset> friendAsset)
    : UIControlView(Links::WINDOW_SELECT_FRIENDS, LIBRARY_ITEM, true, false),
      _friend(std::move(friendAsset)) {
    setName(LIBRARY_ITEM);
    setScaleX(ITEM_SCALE);
}

void InviteFriendsSlotView::setMarked(bool value) {
    // Stored before the dispatch, so a listener that asks marked() gets the new value. A slot
    // without a friend reports an empty id.
    _marked = value;
    _markedSignal.dispatch(_friend ? _friend->id() : std::string(), value);
}

}  // namespace game
