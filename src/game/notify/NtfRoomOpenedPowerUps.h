#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomProfile;

// A room's enter window is to open.
class NtfRoomOpenedPowerUps final : public Ntf<NtfRoomOpenedPowerUps, std::shared_ptr<PlayRoomProfile>> {};

}  // namespace game
