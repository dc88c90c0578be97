#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomInfo;

// The room being played has closed.
class NtfPlayRoomClosed final : public Ntf<NtfPlayRoomClosed, std::shared_ptr<PlayRoomInfo>> {};

}  // namespace game
