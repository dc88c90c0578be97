#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/model/RestartListener.h"
#include "game/notify/NtfAppTimerComplete.h"
#include "game/notify/NtfAppTimerStarted.h"

namespace game {

class Collections;
class UserWishes;

// The inventory's wiring: the notifications of the laboratory's timers, what a used item
// does, and the collections and the wish list, which the restart request removes again.
class InventoryConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfAppTimerStarted, NtfAppTimerComplete>;

    // The services, made on first request; removed on restart in this order.
    using Services = TypeList<Collections, UserWishes>;

    void configure();

private:
    RestartListener _restart;
};

}  // namespace game
