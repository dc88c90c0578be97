#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/notify/NtfDisplayObjectsForShowMeHowObtained.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfShowMeHowRequested.h"

namespace game {

// The show-me-how guide's wiring: its notifications, its state and its commands.
class ShowMeHowConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfScrollToMapViewItemRequested, NtfShowMeHowElementUI, NtfShowMeHowHide>;

    void configure();
};

}  // namespace game
