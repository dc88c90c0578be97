#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's top panel is built; the payload is its width and height.
class NtfRoomTopMenuReady final : public Ntf<NtfRoomTopMenuReady, double, double> {};

}  // namespace game
