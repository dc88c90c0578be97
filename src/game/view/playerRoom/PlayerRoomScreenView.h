#pragma once

#include "game/view/screen/BaseScreen.h"

namespace game {

// The screen of the player's apartment (location "player_room").
class PlayerRoomScreenView final : public BaseScreen {
public:
    explicit PlayerRoomScreenView(std::shared_ptr<ScreenQueueItem> item) : BaseScreen(std::move(item)) {
        setName("player_room");
    }
};

}  // namespace game
