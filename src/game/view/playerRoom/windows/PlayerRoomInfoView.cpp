/*
 * Hands the comfort window's pack and the apartment's display parameters to the base view and
 * keeps the form name for titleKey.
 */
#include "game/view/playerRoom/windows/PlayerRoomInfoView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

PlayerRoomInfoView::PlayerRoomInfoView(std::string type)
    : BaseWindowView(SOURCE, std::make_shared<PlayerRoomWindowDisplayParams>()), _type(std::move(type)) {}

PlayerRoomInfoView::~PlayerRoomInfoView() = default;

}  // namespace game
