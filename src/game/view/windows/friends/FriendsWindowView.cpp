/*
 * Passes the window's layout archive and its display parameters to the base view.
 */
#include "game/view/windows/friends/FriendsWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

FriendsWindowView::FriendsWindowView()
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()) {}

}  // namespace game
