#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomInfo;

// A room has opened.
class NtfPlayRoomOpened final : public Ntf<NtfPlayRoomOpened, std::shared_ptr<PlayRoomInfo>> {};

}  // namespace game
