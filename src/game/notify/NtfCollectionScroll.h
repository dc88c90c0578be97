#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The collections window scrolls (true) or stops (false).
class NtfCollectionScroll final : public Ntf<NtfCollectionScroll, bool> {};

}  // namespace game
