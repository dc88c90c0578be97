#pragma once

#include "game/notify/Ntf.h"

namespace game {

// A power-up moves one tile of the hexagon mini-game home.
class NtfHexagonItemMach final : public Ntf<NtfHexagonItemMach> {};

}  // namespace game
