#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/display/IAnimatable.h"

namespace platform::display {
class DisplayList;
}

namespace game {

// Turns the spinner's "circle" by STEP radian every frame (whatever the frame's length)
// from the clip's arrival, centred in its view, until the mediator is destroyed.
class LoadCircleMediator : public UIControlMediator, public platform::display::IAnimatable {
public:
    static constexpr float STEP = 0.02f;

    void inject(platform::mvc::Injector& in);
    void advanceTime(double seconds) override;
    void destroy() override;

protected:
    void completed() override;

private:
    std::shared_ptr<platform::display::DisplayList> _displayList;
    bool _animating = false;
};

}  // namespace game
