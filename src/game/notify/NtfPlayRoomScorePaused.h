#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's score clock is paused.
class NtfPlayRoomScorePaused final : public Ntf<NtfPlayRoomScorePaused> {};

}  // namespace game
