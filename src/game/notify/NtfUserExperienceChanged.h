#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class UserExpirience;

// The player's experience has changed.
class NtfUserExperienceChanged final : public Ntf<NtfUserExperienceChanged, std::shared_ptr<UserExpirience>> {
};

}  // namespace game
