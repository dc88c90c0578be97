#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/notify/NtfAppTimerComplete.h"
#include "game/notify/NtfAppTimerStarted.h"

namespace game {

// The inventory's wiring: the notifications of the laboratory's timers, and what a used
// item does.
class InventoryConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfAppTimerStarted, NtfAppTimerComplete>;

    void configure();
};

}  // namespace game
