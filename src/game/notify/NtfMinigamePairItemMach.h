#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// Two cards of the pair mini-game matched; the payload is the card's name.
class NtfMinigamePairItemMach final : public Ntf<NtfMinigamePairItemMach, std::string> {};

}  // namespace game
