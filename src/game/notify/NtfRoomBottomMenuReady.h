#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's bottom panel is built; the payload is its width and height.
class NtfRoomBottomMenuReady final : public Ntf<NtfRoomBottomMenuReady, double, double> {};

}  // namespace game
