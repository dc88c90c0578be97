#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class IPlayRoomItemInfo;

// The laser power-up marks a room item.
class NtfLaserPowerUpActivated final
    : public Ntf<NtfLaserPowerUpActivated, std::shared_ptr<IPlayRoomItemInfo>> {};

}  // namespace game
