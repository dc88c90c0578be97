#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class LaserMarkerLayer;
class RoomView;

// Tells the laser markers' layer which room view port is on the stage, for as long as it
// is there.
class RoomLaserLayerMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    std::shared_ptr<RoomView> _view;
    std::shared_ptr<LaserMarkerLayer> _markers;
};

}  // namespace game
