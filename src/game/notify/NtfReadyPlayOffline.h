#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The texts of the language are loaded: the game can start without the server.
class NtfReadyPlayOffline final : public Ntf<NtfReadyPlayOffline, bool> {};

}  // namespace game
