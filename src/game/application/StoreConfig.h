#pragma once

#include <memory>

#include "game/application/TypeList.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace game {

// The item store's wiring: its notification.
class StoreConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<NtfBuyButtonClicked>;

    void inject(platform::mvc::Injector& in) { in.fill(_injector, _mediatorMap, _commandMap); }
    void configure();

private:
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::mvc::MediatorMap> _mediatorMap;
    std::shared_ptr<platform::mvc::CommandMap> _commandMap;
};

}  // namespace game
