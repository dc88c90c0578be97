#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The common project data is built: the player profile may start.
class NtfInitUserProfile final : public Ntf<NtfInitUserProfile> {};

}  // namespace game
