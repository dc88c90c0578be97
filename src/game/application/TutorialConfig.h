#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfTutorialCompleted.h"
#include "game/notify/NtfTutorialStepCompleted.h"
#include "game/notify/NtfTutorialStepReady.h"
#include "game/notify/NtfTutorialStepRequest.h"

namespace game {

// The tutorials' wiring: their notifications, commands and the mediator of every
// display-target lookup handed to the mediator map.
class TutorialConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfTutorialCompleted, NtfTutorialStepCompleted, NtfTutorialStepRequest>;

    // Notifications that their commands make shared instances; mapped as singletons here
    // until those commands exist, so that senders and listeners already share one.
    using AwaitingCommands = TypeList<NtfTutorialStepReady>;

    void configure();
};

}  // namespace game
