#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The room's clock reached a warning level; the payload is the level.
class NtfRoomTimeWarning final : public Ntf<NtfRoomTimeWarning, int> {};

}  // namespace game
