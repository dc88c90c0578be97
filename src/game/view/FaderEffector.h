#pragma once

#include <functional>
#include <memory>

#include "game/utils/trigger/Trigger.h"
#include "platform/mvc/Injector.h"

namespace game {

class FaderEffectorView;

// The mediator of the global fader. Its static `release` lifts the fader, wherever it is
// asked from: the message line is emptied and hidden, the curtain goes and touches reach
// the game again; then the callback runs. Without a fader the callback runs at once.
// Its static `showSplash` raises the curtain over the game instead.
class FaderEffector {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    static void release(const std::function<void()>& callback = {});
    // The curtain comes up from transparent to black over SPLASH_SECONDS, then the
    // callback runs; without a fader on the stage it runs at once.
    static void showSplash(const std::function<void()>& callback);

    static constexpr double SPLASH_SECONDS = 1.0;

    // True while a fade runs; the screens take no touches meanwhile.
    static Trigger& fadeTrigger() { return _fadeTrigger; }

private:
    static inline std::weak_ptr<FaderEffectorView> _current;
    static inline Trigger _fadeTrigger;

    std::shared_ptr<FaderEffectorView> _view;
};

}  // namespace game
