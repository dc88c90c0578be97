#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's clock runs again.
class NtfPlayRoomUnFreezeTime final : public Ntf<NtfPlayRoomUnFreezeTime> {};

}  // namespace game
