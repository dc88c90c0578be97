#pragma once

#include "game/notify/Ntf.h"

namespace game {

// Every exchange point of the map has loaded.
class NtfAllSnetchensLoaded final : public Ntf<NtfAllSnetchensLoaded> {};

}  // namespace game
