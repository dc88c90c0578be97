#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The screen is ready: tutorial steps that wait on the current screen or window check themselves
// again.
class NtfTutorialStepRequest final : public Ntf<NtfTutorialStepRequest> {};

}  // namespace game
