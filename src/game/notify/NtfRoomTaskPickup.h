#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// A won room's quest task drops its item: the picture (the item's image source) pops up
// over the result window until it is collected.
class NtfRoomTaskPickup final : public Ntf<NtfRoomTaskPickup, std::string> {};

}  // namespace game
