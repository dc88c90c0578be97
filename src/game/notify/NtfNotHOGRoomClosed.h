#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomProfile;

// A room that is not a hidden-object room has closed.
class NtfNotHOGRoomClosed final : public Ntf<NtfNotHOGRoomClosed, std::shared_ptr<PlayRoomProfile>> {};

}  // namespace game
