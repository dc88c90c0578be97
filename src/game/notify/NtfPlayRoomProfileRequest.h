#pragma once

#include <memory>
#include <vector>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomProfile;

// Asks for the rooms' profiles: listeners add them to the given list.
class NtfPlayRoomProfileRequest final
    : public Ntf<NtfPlayRoomProfileRequest, std::shared_ptr<std::vector<std::shared_ptr<PlayRoomProfile>>>> {
};

}  // namespace game
