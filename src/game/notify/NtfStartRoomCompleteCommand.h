#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomCompleteParams;

// The room is to be completed.
class NtfStartRoomCompleteCommand final
    : public Ntf<NtfStartRoomCompleteCommand, std::shared_ptr<PlayRoomCompleteParams>> {};

}  // namespace game
