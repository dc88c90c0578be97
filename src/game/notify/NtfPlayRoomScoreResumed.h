#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's score clock runs again.
class NtfPlayRoomScoreResumed final : public Ntf<NtfPlayRoomScoreResumed> {};

}  // namespace game
