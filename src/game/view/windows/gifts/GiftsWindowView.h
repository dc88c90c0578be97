#pragma once

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The gifts window: shown over the map and the player room, waiting its turn in the
// window queue.
class GiftsWindowView : public BaseWindowView {
public:
    GiftsWindowView();
};

}  // namespace game
