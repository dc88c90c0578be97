#pragma once

#include <memory>

#include "game/application/TypeList.h"
#include "game/notify/NtfDecorIndicatorChanged.h"
#include "game/notify/NtfDecorNewUpgradeAvailable.h"
#include "game/notify/NtfDecorSelected.h"
#include "game/notify/NtfDecorSkinReady.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfDecorUpgradeDismissed.h"
#include "game/notify/NtfDecorUpgradeStarted.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace game {

// The player room's wiring: its notifications.
class PlayerRoomConfig {
public:
    // Mapped as singletons, first.
    using Notifications =
        TypeList<NtfDecorIndicatorChanged, NtfDecorNewUpgradeAvailable, NtfDecorUpgradeStarted,
                 NtfDecorUpgradeComplete, NtfDecorUpgradeDismissed, NtfDecorSkinReady, NtfDecorSelected>;

    void inject(platform::mvc::Injector& in) { in.fill(_injector, _mediatorMap, _commandMap); }
    void configure();

private:
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::mvc::MediatorMap> _mediatorMap;
    std::shared_ptr<platform::mvc::CommandMap> _commandMap;
};

}  // namespace game
