#pragma once

#include <memory>

#include "game/application/TypeList.h"
#include "game/notify/NtfAppTimerComplete.h"
#include "game/notify/NtfAppTimerStarted.h"
#include "game/notify/NtfApplyItemEffect.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace game {

// The inventory's wiring: the notifications of the laboratory's timers.
class InventoryConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfAppTimerStarted, NtfAppTimerComplete>;

    // Notifications that their commands make shared instances; mapped as singletons here
    // until those commands exist, so that senders and listeners already share one.
    using AwaitingCommands = TypeList<NtfApplyItemEffect>;

    void inject(platform::mvc::Injector& in) { in.fill(_injector, _mediatorMap, _commandMap); }
    void configure();

private:
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::mvc::MediatorMap> _mediatorMap;
    std::shared_ptr<platform::mvc::CommandMap> _commandMap;
};

}  // namespace game
