#pragma once

#include "game/notify/Ntf.h"

namespace game {

// Two cards of the pair mini-game did not match.
class NtfMinigamePairItemMissClicked final : public Ntf<NtfMinigamePairItemMissClicked> {};

}  // namespace game
