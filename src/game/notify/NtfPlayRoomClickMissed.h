#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace platform::display {
class Touch;
}  // namespace platform::display

namespace game {

// A tap in the room hit no item; the payload is the touch.
class NtfPlayRoomClickMissed final
    : public Ntf<NtfPlayRoomClickMissed, std::shared_ptr<platform::display::Touch>> {};

}  // namespace game
