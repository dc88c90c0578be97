#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The flashlight power-up was used; the payload is its duration.
class NtfFlashLightPowerUpActivated final : public Ntf<NtfFlashLightPowerUpActivated, double> {};

}  // namespace game
