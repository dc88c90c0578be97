#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class LocationLevelUpModeView;

// Shows, of the pictures in the icon's "room_mode", only the one named like the mode.
class LocationLevelUpModeMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);

protected:
    void completed() override;

private:
    std::shared_ptr<LocationLevelUpModeView> _view;
};

}  // namespace game
