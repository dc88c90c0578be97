/*
 * Ties the window to the WINDOW_SELECT_FRIENDS link with puzzle display parameters and keeps the
 * item id for later reading.
 */
#include "game/view/windows/selectFriends/InviteFriendsWindowView.h"

#include "game/utils/Links.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

InviteFriendsWindowView::InviteFriendsWindowView(std::string itemId)
    : BaseWindowView(Links::WINDOW_SELECT_FRIENDS, std::make_shared<PuzzleWindowDisplayParams>(true)),
      _itemId(std::move(itemId)) {}

}  // namespace game
