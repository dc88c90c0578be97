#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The mini-game changed; nothing in the game sends or hears it.
class NtfMiniGameChanged final : public Ntf<NtfMiniGameChanged> {};

}  // namespace game
