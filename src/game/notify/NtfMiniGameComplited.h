#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The mini-game has ended; the flag says whether it counts for a mini-game quest task.
class NtfMiniGameComplited final : public Ntf<NtfMiniGameComplited, bool> {};

}  // namespace game
