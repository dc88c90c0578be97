#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class PlayRoomProfile;

// A room's skill level has risen.
class NtfPlayRoomSkillLevelUp final : public Ntf<NtfPlayRoomSkillLevelUp, std::shared_ptr<PlayRoomProfile>> {
};

}  // namespace game
