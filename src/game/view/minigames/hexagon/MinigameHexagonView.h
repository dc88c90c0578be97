#pragma once

#include <memory>
#include <utility>

#include "game/view/minigames/MinigameRoomView.h"

namespace game {

// The view of the hexagon game, the room view of its mode: the background and the level
// clip with its tiles are its children.
class MinigameHexagonView final : public MinigameRoomView {
public:
    explicit MinigameHexagonView(std::shared_ptr<PlayRoomInfo> info)
        : MinigameRoomView(std::move(info), "minigame_hexagon") {}
};

}  // namespace game
