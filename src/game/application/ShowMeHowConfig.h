#pragma once

#include <memory>

#include "game/application/TypeList.h"
#include "game/notify/NtfDisplayObjectsForShowMeHowObtained.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfShowMeHowRequested.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace game {

// The show-me-how guide's wiring: its notifications.
class ShowMeHowConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfScrollToMapViewItemRequested, NtfShowMeHowElementUI, NtfShowMeHowHide>;

    // Notifications that their commands make shared instances; mapped as singletons here
    // until those commands exist, so that senders and listeners already share one.
    using AwaitingCommands = TypeList<NtfDisplayObjectsForShowMeHowObtained, NtfShowMeHowRequested>;

    void inject(platform::mvc::Injector& in) { in.fill(_injector, _mediatorMap, _commandMap); }
    void configure();

private:
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::mvc::MediatorMap> _mediatorMap;
    std::shared_ptr<platform::mvc::CommandMap> _commandMap;
};

}  // namespace game
