#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomInfo;

// Asks whether the room is played for the first time.
class NtfRequestFirstTimePlay final : public Ntf<NtfRequestFirstTimePlay, std::shared_ptr<PlayRoomInfo>> {};

}  // namespace game
