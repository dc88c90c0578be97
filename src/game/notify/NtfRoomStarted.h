#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room started; nothing in the game sends or hears it.
class NtfRoomStarted final : public Ntf<NtfRoomStarted> {};

}  // namespace game
