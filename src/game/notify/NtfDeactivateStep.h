#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The current tutorial step is to be deactivated.
class NtfDeactivateStep final : public Ntf<NtfDeactivateStep> {};

}  // namespace game
