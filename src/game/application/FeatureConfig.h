#pragma once

#include <memory>

#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace game {

// What a feature configuration is given: the injector and the two maps it maps its
// notifications, services, commands and mediators into.
class FeatureConfig {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_injector, _mediatorMap, _commandMap); }

protected:
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::mvc::MediatorMap> _mediatorMap;
    std::shared_ptr<platform::mvc::CommandMap> _commandMap;
};

}  // namespace game
