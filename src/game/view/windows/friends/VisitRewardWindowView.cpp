/*
 * Hands the layout archive to the base view and keeps the friend's id for the mediator.
 */
#include "game/view/windows/friends/VisitRewardWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

VisitRewardWindowView::VisitRewardWindowView(std::string friendId)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()),
      _friendId(std::move(friendId)) {}

}  // namespace game
