#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's clock is frozen.
class NtfPlayRoomFreezeTime final : public Ntf<NtfPlayRoomFreezeTime> {};

}  // namespace game
