#pragma once

#include <memory>

#include "game/model/room/roomMode/TimeModeRoomController.h"

namespace game {

// The one-item mode: the search list shows a single name at a time; a find brings the
// next queued one.
class OneItemModeRoomController : public TimeModeRoomController {
public:
    explicit OneItemModeRoomController(std::shared_ptr<PlayRoomProfile> profile)
        : TimeModeRoomController(std::move(profile)) {
        STACK_ITEMS_COUNT = 1;
    }
};

}  // namespace game
