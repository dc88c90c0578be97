#pragma once

#include "game/notify/Ntf.h"

namespace game {

// A switch with a boolean payload; nothing in the game sends or hears it.
class NtfIndicatorSwitch final : public Ntf<NtfIndicatorSwitch, bool> {};

}  // namespace game
