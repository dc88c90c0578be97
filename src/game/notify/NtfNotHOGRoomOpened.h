#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomProfile;

// A room that is not a hidden-object room has opened.
class NtfNotHOGRoomOpened final : public Ntf<NtfNotHOGRoomOpened, std::shared_ptr<PlayRoomProfile>> {};

}  // namespace game
