#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The exchange count has changed; the payload is the new count.
class NtfUpdateChangeCount final : public Ntf<NtfUpdateChangeCount, int> {};

}  // namespace game
