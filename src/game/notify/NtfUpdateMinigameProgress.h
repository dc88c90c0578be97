#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The mini-game's progress is to be updated.
class NtfUpdateMinigameProgress final : public Ntf<NtfUpdateMinigameProgress> {};

}  // namespace game
