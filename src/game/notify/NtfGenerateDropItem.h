#pragma once

#include <cstdint>
#include <string>

#include "game/notify/Ntf.h"

namespace game {

// Reward pickups are to fly out: what flies ("cash", "coin", "exp", "energy" or an item picture's
// address), how many, and how long each waits for a tap, in milliseconds.
class NtfGenerateDropItem final : public Ntf<NtfGenerateDropItem, std::string, uint32_t, double> {};

}  // namespace game
