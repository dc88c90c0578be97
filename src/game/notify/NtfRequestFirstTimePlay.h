#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomInfo;

// A room or mini-game has been built: its tutorial may start.
class NtfRequestFirstTimePlay final : public Ntf<NtfRequestFirstTimePlay, std::shared_ptr<PlayRoomInfo>> {};

}  // namespace game
