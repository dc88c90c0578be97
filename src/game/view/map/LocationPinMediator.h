#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class LocationPinView;

// Centres a pin icon on its panel once its clip is in.
class LocationPinMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);

protected:
    void completed() override;

private:
    std::shared_ptr<LocationPinView> _view;
};

}  // namespace game
