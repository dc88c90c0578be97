#pragma once

#include "game/notify/Ntf.h"

namespace game {

// Hexagon tiles of the mini-game matched.
class NtfHexagonItemMach final : public Ntf<NtfHexagonItemMach> {};

}  // namespace game
