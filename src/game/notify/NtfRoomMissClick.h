#pragma once

#include "game/notify/Ntf.h"
#include "platform/display/Geometry.h"

namespace game {

// A miss-click cost time: the seconds lost and where.
class NtfRoomMissClick final : public Ntf<NtfRoomMissClick, int, platform::display::Point> {};

}  // namespace game
