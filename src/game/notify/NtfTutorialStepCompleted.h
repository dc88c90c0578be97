#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class TutorialStep;

// A tutorial step has been completed.
class NtfTutorialStepCompleted final : public Ntf<NtfTutorialStepCompleted, std::shared_ptr<TutorialStep>> {};

}  // namespace game
