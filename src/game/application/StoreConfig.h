#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/notify/NtfBuyButtonClicked.h"

namespace game {

// The item store's wiring: its notification, the buy command and the request that waits,
// the store and chest windows, and the daily login chain's and the ad reward's windows.
class StoreConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfBuyButtonClicked>;

    void configure();
};

}  // namespace game
