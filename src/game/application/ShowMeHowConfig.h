#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/notify/NtfDisplayObjectsForShowMeHowObtained.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfShowMeHowRequested.h"

namespace game {

// The show-me-how guide's wiring: its notifications.
class ShowMeHowConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfScrollToMapViewItemRequested, NtfShowMeHowElementUI, NtfShowMeHowHide>;

    // Notifications that their commands make shared instances; mapped as singletons here
    // until those commands exist, so that senders and listeners already share one.
    using AwaitingCommands = TypeList<NtfDisplayObjectsForShowMeHowObtained, NtfShowMeHowRequested>;

    void configure();
};

}  // namespace game
