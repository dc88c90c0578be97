#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomInfo;

// The room is ready to play.
class NtfPlayRoomReady final : public Ntf<NtfPlayRoomReady, std::shared_ptr<PlayRoomInfo>> {};

}  // namespace game
