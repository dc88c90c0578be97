#pragma once

#include "game/notify/Ntf.h"
#include "platform/display/Geometry.h"

namespace game {

// The room is to scroll to the point.
class NtfScrollToInRoom final : public Ntf<NtfScrollToInRoom, platform::display::Point> {};

}  // namespace game
