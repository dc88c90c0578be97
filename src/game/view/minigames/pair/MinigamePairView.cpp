/*
 * Names the view and takes the room name from the room profile, if the given info has one.
 */
#include "game/view/minigames/pair/MinigamePairView.h"

#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"

namespace game {

MinigamePairView::MinigamePairView(std::shared_ptr<PlayRoomInfo> info) : _info(std::move(info)) {
    setName("minigame_pair");
    if (_info && _info->roomProfile()) _roomName = _info->roomProfile()->roomName();
}

}  // namespace game
