#pragma once

#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class Tween;
}

namespace game {

class DecorClockView;

// Counts the piece's upgrade down in the clock's text, redrawn at every tick of the piece
// (and after a video speed-up), and keeps its arrow bobbing.
class DecorClockMediator : public UIControlMediator {
public:
    static constexpr float ARROW_Y = -9;
    static constexpr double ARROW_SECONDS = 0.7;

    // Hours, minutes and seconds of at least two digits each; hours past 24 stay as they
    // are and a time already over shows 00:00:00.
    static std::string timeText(double remainingMs);

    DecorClockMediator();
    ~DecorClockMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void redraw();

    std::shared_ptr<DecorClockView> _view;
    platform::mvc::ScopedConnection _timer;
    std::shared_ptr<platform::display::Tween> _arrow;
};

}  // namespace game
