#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// A power-up slot of the room is to animate: the power-up's name and whether to start or stop.
class NtfAnimatePowerUp final : public Ntf<NtfAnimatePowerUp, std::string, bool> {};

}  // namespace game
