#pragma once

#include <memory>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class LaserPowerUPView;
class NtfLaserPowerUpActivated;

// A marker that the laser removes gives way when the laser is used on its item again.
class RemoveByLaserMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    std::shared_ptr<LaserPowerUPView> _view;
    std::shared_ptr<NtfLaserPowerUpActivated> _ntfLaserActivated;
    platform::mvc::ScopedConnection _activated;
};

}  // namespace game
