#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/notify/NtfAppTimerComplete.h"
#include "game/notify/NtfAppTimerStarted.h"
#include "game/notify/NtfApplyItemEffect.h"

namespace game {

// The inventory's wiring: the notifications of the laboratory's timers.
class InventoryConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfAppTimerStarted, NtfAppTimerComplete>;

    // Notifications that their commands make shared instances; mapped as singletons here
    // until those commands exist, so that senders and listeners already share one.
    using AwaitingCommands = TypeList<NtfApplyItemEffect>;

    void configure();
};

}  // namespace game
