#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The exchange window's multiplier has changed.
class NtfUpdateChangeCount final : public Ntf<NtfUpdateChangeCount, int> {};

}  // namespace game
