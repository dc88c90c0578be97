#pragma once

#include <memory>
#include <utility>

#include "game/view/minigames/MinigameRoomView.h"

namespace game {

// The view of the pair game, the room view of its mode: the board clip and the boxes are
// its children.
class MinigamePairView final : public MinigameRoomView {
public:
    explicit MinigamePairView(std::shared_ptr<PlayRoomInfo> info)
        : MinigameRoomView(std::move(info), "minigame_pair") {}
};

}  // namespace game
