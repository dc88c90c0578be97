#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The flashlight power-up was used; the payload is how long the darkness lifts, in milliseconds.
class NtfFlashLightPowerUpActivated final : public Ntf<NtfFlashLightPowerUpActivated, double> {};

}  // namespace game
