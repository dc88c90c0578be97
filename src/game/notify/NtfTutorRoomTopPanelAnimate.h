#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's top panel is to animate for a tutorial (true) or stop (false).
class NtfTutorRoomTopPanelAnimate final : public Ntf<NtfTutorRoomTopPanelAnimate, bool> {};

}  // namespace game
