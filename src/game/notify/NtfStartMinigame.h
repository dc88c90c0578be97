#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The mini-game starts.
class NtfStartMinigame final : public Ntf<NtfStartMinigame> {};

}  // namespace game
