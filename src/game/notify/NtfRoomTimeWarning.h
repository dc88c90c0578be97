#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's clock warning: 0 none, 1 under 20 s left, 2 under 10 s left, -1 time out.
class NtfRoomTimeWarning final : public Ntf<NtfRoomTimeWarning, int> {};

}  // namespace game
