#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The mini-game is ready to play.
class NtfMiniGameReady final : public Ntf<NtfMiniGameReady> {};

}  // namespace game
