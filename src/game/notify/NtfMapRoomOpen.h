#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomProfile;

// A room is to be opened now.
class NtfMapRoomOpen final : public Ntf<NtfMapRoomOpen, std::shared_ptr<PlayRoomProfile>> {};

}  // namespace game
