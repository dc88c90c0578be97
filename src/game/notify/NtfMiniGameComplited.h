#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The mini-game has ended: won (true) or lost (false).
class NtfMiniGameComplited final : public Ntf<NtfMiniGameComplited, bool> {};

}  // namespace game
