#pragma once

#include "game/notify/Ntf.h"

namespace game {

// No research can be started.
class NtfNoCraftsAvailable final : public Ntf<NtfNoCraftsAvailable> {};

}  // namespace game
