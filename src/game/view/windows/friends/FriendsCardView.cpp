/*
 * Builds both kinds of friend card from the same library item of the friends window's source, each
 * view also taking that item's name and holding the data its card shows.
 */
#include "game/view/windows/friends/FriendsCardView.h"

#include "game/view/windows/friends/FriendsWindowView.h"

namespace game {

FriendsCardView::FriendsCardView(std::shared_ptr<FriendGlobalAsset> entry, float listScale)
    : UIControlView(FriendsWindowView::SOURCE, LIBRARY_ITEM, false, false),
      _entry(std::move(entry)),
      _listScale(listScale) {
    setName(LIBRARY_ITEM);
}

FriendsCardInviteView::FriendsCardInviteView(std::shared_ptr<ISocialProfile> profile)
    : UIControlView(FriendsWindowView::SOURCE, FriendsCardView::LIBRARY_ITEM, false, false),
      _profile(std::move(profile)) {
    setName(FriendsCardView::LIBRARY_ITEM);
}

}  // namespace game
