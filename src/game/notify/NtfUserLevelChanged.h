#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class UserLevel;

// The player's level has changed.
class NtfUserLevelChanged final : public Ntf<NtfUserLevelChanged, std::shared_ptr<UserLevel>> {};

}  // namespace game
