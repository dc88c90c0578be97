#pragma once

#include <memory>

#include "game/view/utils/UIControlMediatorOLD.h"

namespace game {

class PowerUPItemRendererView;

// Gives a power-up list entry its clip, the movie "control" of the common power-up
// library, and then tells the entry it is ready.
class PowerUPItemRendererMediator : public UIControlMediatorOLD {
public:
    static constexpr const char* LIBRARY = "common/control_power_up.xml";
    static constexpr const char* MOVIE = "control";

    PowerUPItemRendererMediator() : UIControlMediatorOLD(LIBRARY, MOVIE) {}

    void inject(platform::mvc::Injector& in);

protected:
    void completed() override;

private:
    std::shared_ptr<PowerUPItemRendererView> _view;
};

}  // namespace game
