#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class DefaultRoomController;

// The room's play-mode controller has been created.
class NtfRoomInited final : public Ntf<NtfRoomInited, std::shared_ptr<DefaultRoomController>> {};

}  // namespace game
