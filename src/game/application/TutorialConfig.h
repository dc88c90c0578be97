#pragma once

#include <memory>

#include "game/application/TypeList.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfTutorialCompleted.h"
#include "game/notify/NtfTutorialStepCompleted.h"
#include "game/notify/NtfTutorialStepReady.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace game {

// The tutorials' wiring: their notifications and commands.
class TutorialConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfTutorialCompleted, NtfTutorialStepCompleted, NtfTutorialStepRequest>;

    // Notifications that their commands make shared instances; mapped as singletons here
    // until those commands exist, so that senders and listeners already share one.
    using AwaitingCommands = TypeList<NtfTutorialStepReady>;

    void inject(platform::mvc::Injector& in) { in.fill(_injector, _mediatorMap, _commandMap); }
    void configure();

private:
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::mvc::MediatorMap> _mediatorMap;
    std::shared_ptr<platform::mvc::CommandMap> _commandMap;
};

}  // namespace game
