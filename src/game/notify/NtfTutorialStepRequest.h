#pragma once

#include "game/notify/Ntf.h"

namespace game {

// Asks for the next tutorial step.
class NtfTutorialStepRequest final : public Ntf<NtfTutorialStepRequest> {};

}  // namespace game
