#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's list panel reports its size: the height of the strip at the top and of the strip at
// the bottom (0 for a side it does not report).
class NtfRoomBottomMenuReady final : public Ntf<NtfRoomBottomMenuReady, double, double> {};

}  // namespace game
