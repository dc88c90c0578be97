/*
 * Names the view and takes its room name from the room profile, leaving that unset when info or
 * profile is null.
 */
#include "game/view/minigames/hexagon/MinigameHexagonView.h"

#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"

namespace game {

MinigameHexagonView::MinigameHexagonView(std::shared_ptr<PlayRoomInfo> info) : _info(std::move(info)) {
    setName("minigame_hexagon");
    if (_info && _info->roomProfile()) _roomName = _info->roomProfile()->roomName();
}

}  // namespace game
