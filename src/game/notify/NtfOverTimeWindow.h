#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The time-over window is to open; the payload is the number of times it has opened.
class NtfOverTimeWindow final : public Ntf<NtfOverTimeWindow, int> {};

}  // namespace game
