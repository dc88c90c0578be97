#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// A power-up opens one pair of the pair mini-game; the payload is the item's name (empty).
class NtfMinigamePairItemMach final : public Ntf<NtfMinigamePairItemMach, std::string> {};

}  // namespace game
