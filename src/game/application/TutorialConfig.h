#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfTutorialCompleted.h"
#include "game/notify/NtfTutorialStepCompleted.h"
#include "game/notify/NtfTutorialStepReady.h"
#include "game/notify/NtfTutorialStepRequest.h"

namespace game {

// The tutorials' wiring: their notifications; the tutorial controller, made when the case
// has loaded; the command that shows a ready step; the mediators of the step views and of
// every display-target lookup handed to the mediator map. The tutorial model reaches the
// effects layer through its tutorial face.
class TutorialConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfTutorialCompleted, NtfTutorialStepCompleted, NtfTutorialStepRequest>;

    void configure();
};

}  // namespace game
