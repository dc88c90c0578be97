#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The collections list started (true) or stopped (false) scrolling.
class NtfCollectionScroll final : public Ntf<NtfCollectionScroll, bool> {};

}  // namespace game
