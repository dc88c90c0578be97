#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's start animation is over.
class NtfPlayRoomStartAnimationComplete final : public Ntf<NtfPlayRoomStartAnimationComplete> {};

}  // namespace game
