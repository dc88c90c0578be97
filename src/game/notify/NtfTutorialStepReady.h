#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class TutorialStep;

// A tutorial step is ready to be shown.
class NtfTutorialStepReady final : public Ntf<NtfTutorialStepReady, std::shared_ptr<TutorialStep>> {};

}  // namespace game
