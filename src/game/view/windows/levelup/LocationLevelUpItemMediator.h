#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class LocationLevelUpItemView;

// Writes the reward's count into "count_txt" and shows the energy picture.
class LocationLevelUpItemMediator : public UIControlMediator {
public:
    static constexpr const char* ENERGY_IMAGE = "app:/common/items/drop_energy.png";

    void inject(platform::mvc::Injector& in);

protected:
    void completed() override;

private:
    std::shared_ptr<LocationLevelUpItemView> _view;
};

}  // namespace game
