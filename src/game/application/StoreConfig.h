#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/notify/NtfBuyButtonClicked.h"

namespace game {

// The item store's wiring: its notification, the buy command and the request that waits.
class StoreConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfBuyButtonClicked>;

    void configure();
};

}  // namespace game
