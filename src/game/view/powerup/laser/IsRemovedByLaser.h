#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class LaserPowerUPView;

// Lets the laser's own mediator onto the markers that list LASER among their removals.
class IsRemovedByLaser {
public:
    void inject(platform::mvc::Injector& in);
    bool approve() const;

private:
    std::shared_ptr<LaserPowerUPView> _view;
};

}  // namespace game
