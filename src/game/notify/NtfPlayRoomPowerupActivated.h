#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PowerUP;

// A power-up was used in the room.
class NtfPlayRoomPowerupActivated final : public Ntf<NtfPlayRoomPowerupActivated, std::shared_ptr<PowerUP>> {
};

}  // namespace game
