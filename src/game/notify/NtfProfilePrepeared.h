#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class Profile;

// The player's profile is prepared.
class NtfProfilePrepeared final : public Ntf<NtfProfilePrepeared, std::shared_ptr<Profile>> {};

}  // namespace game
