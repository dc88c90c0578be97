#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The player's choice in the time-over window: 0 leave, 1 go on after a rewarded video, 2 go on
// for hard currency.
class NtfOverTimeWindow final : public Ntf<NtfOverTimeWindow, int> {};

}  // namespace game
