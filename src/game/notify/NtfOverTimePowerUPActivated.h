#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The extra-time power-up was used; the payload is the seconds added to the time left.
class NtfOverTimePowerUPActivated final : public Ntf<NtfOverTimePowerUPActivated, double> {};

}  // namespace game
