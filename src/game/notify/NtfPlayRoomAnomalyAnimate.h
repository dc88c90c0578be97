#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's anomaly animation is to start (true) or stop (false).
class NtfPlayRoomAnomalyAnimate final : public Ntf<NtfPlayRoomAnomalyAnimate, bool> {};

}  // namespace game
