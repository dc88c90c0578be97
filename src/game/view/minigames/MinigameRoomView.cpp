/*
 * Names a mini-game's room view and copies the room's name once, leaving it empty without an info
 * or a profile.
 */
#include "game/view/minigames/MinigameRoomView.h"

#include <utility>

#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"

namespace game {

MinigameRoomView::MinigameRoomView(std::shared_ptr<PlayRoomInfo> info, const std::string& name)
    : _info(std::move(info)) {
    setName(name);
    if (_info && _info->roomProfile()) _roomName = _info->roomProfile()->roomName();
}

}  // namespace game
