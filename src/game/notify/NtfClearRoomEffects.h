#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's effects are to be cleared.
class NtfClearRoomEffects final : public Ntf<NtfClearRoomEffects> {};

}  // namespace game
