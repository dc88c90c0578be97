#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The map's pins are to be updated.
class NtfUpdateMapPins final : public Ntf<NtfUpdateMapPins> {};

}  // namespace game
