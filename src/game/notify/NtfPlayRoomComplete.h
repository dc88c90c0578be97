#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomCompleteParams;

// The room has been completed.
class NtfPlayRoomComplete final : public Ntf<NtfPlayRoomComplete, std::shared_ptr<PlayRoomCompleteParams>> {};

}  // namespace game
