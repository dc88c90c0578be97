#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// A power-up slot is to draw attention (true) or stop (false): the power-up's name and the flag.
class NtfAnimatePowerUp final : public Ntf<NtfAnimatePowerUp, std::string, bool> {};

}  // namespace game
