#pragma once

#include "game/notify/Ntf.h"

namespace game {

// A social network was attached and the player is ready again: the game restarts.
class NtfRestartUserSession final : public Ntf<NtfRestartUserSession> {};

}  // namespace game
