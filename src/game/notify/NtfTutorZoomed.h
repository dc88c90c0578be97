#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The tutorial zoomed the room; the payload is the zoom step.
class NtfTutorZoomed final : public Ntf<NtfTutorZoomed, int> {};

}  // namespace game
