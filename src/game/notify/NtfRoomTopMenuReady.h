#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's control panel reports its size: the height of the strip at the top and of the strip
// at the bottom (0 for a side it does not report).
class NtfRoomTopMenuReady final : public Ntf<NtfRoomTopMenuReady, double, double> {};

}  // namespace game
