#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class ColorMatrixFilter;
class Tween;
}  // namespace platform::display

namespace game {

class Decor;
class DecorClockView;
class DecorView;
class NtfDecorSkinReady;
class NtfDecorUpgradeComplete;

// Sets a skin up once its pack is in: puts its anchor on the placement's origin, marks a
// piece being upgraded with a shine and the clock (both go when that upgrade completes),
// tells the decor layer the skin is ready and fades it in when asked to. A skin whose
// pack does not load counts as ready all the same (with a line in the log) and shows
// nothing, so that the room does not wait for it.
class DecorMediator : public UIControlMediator {
public:
    static constexpr float CLOCK_OFFSET = 50;
    static constexpr float CLOCK_MARGIN = 50;
    static constexpr float CLOCK_WIDTH = 220;
    static constexpr float CLOCK_RIGHT = 280;
    static constexpr double SHINE_SECONDS = 3;
    static constexpr double SHINE_END = -2;

    // The clock's global x for a wanted x: kept 50 from the left edge and its width plus
    // 50 from the right one.
    static float clockX(float x, float viewportWidth);

    DecorMediator();
    ~DecorMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void resourcesComplete(const Items& dictionary) override;

    const std::shared_ptr<DecorClockView>& clock() const { return _clock; }
    bool shining() const { return _shine != nullptr; }

protected:
    void completed() override;

private:
    void addClock();
    void startShine();
    void setShine(double position);
    void endUpgradeMarks();
    void ready();

    std::shared_ptr<DecorView> _view;
    std::shared_ptr<NtfDecorSkinReady> _ntfSkinReady;
    std::shared_ptr<NtfDecorUpgradeComplete> _ntfComplete;
    std::shared_ptr<DecorClockView> _clock;
    std::shared_ptr<platform::display::ColorMatrixFilter> _shine;
    std::shared_ptr<platform::display::Tween> _shineTween;
    double _shinePosition = 0;
    bool _reported = false;
    platform::mvc::ScopedConnection _completed;
};

}  // namespace game
