#pragma once

#include <cstdint>
#include <string>

#include "game/notify/Ntf.h"

namespace game {

// A reward pickup is to fly out: the item's name, its count and the delay.
class NtfGenerateDropItem final : public Ntf<NtfGenerateDropItem, std::string, uint32_t, double> {};

}  // namespace game
