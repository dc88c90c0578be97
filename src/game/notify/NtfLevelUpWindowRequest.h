#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The player's level-up window is due: the city map is loaded after a level rise. The
// window shows the level current when it opens.
class NtfLevelUpWindowRequest final : public Ntf<NtfLevelUpWindowRequest> {};

}  // namespace game
