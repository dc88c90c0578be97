#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomProfile;

// A room has been unlocked.
class NtfPlaRoomProfileUnlock final : public Ntf<NtfPlaRoomProfileUnlock, std::shared_ptr<PlayRoomProfile>> {
};

}  // namespace game
