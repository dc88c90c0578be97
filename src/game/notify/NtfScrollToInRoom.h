#pragma once

#include "game/notify/Ntf.h"
#include "platform/display/Geometry.h"

namespace game {

// The night spotlight is to move to the point.
class NtfScrollToInRoom final : public Ntf<NtfScrollToInRoom, platform::display::Point> {};

}  // namespace game
