#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The player zoomed the room: 1 in, -1 out.
class NtfTutorZoomed final : public Ntf<NtfTutorZoomed, int> {};

}  // namespace game
