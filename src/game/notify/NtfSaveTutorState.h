#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomProfile;

// The tutorial state of a room is to be saved.
class NtfSaveTutorState final : public Ntf<NtfSaveTutorState, std::shared_ptr<PlayRoomProfile>> {};

}  // namespace game
