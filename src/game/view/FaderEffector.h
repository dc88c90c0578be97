#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "game/utils/trigger/Trigger.h"
#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Random;
}
namespace platform::display {
class DisplayObjectContainer;
class Image;
}  // namespace platform::display

namespace game {

class FaderEffectorView;
class UITextField;

// The mediator of the global fader, and the fader's static operations, which location
// changes, rooms and windows call from anywhere. Two effects share the curtain: a black
// fade, and a splash in which two picture bars close over the screen from above and
// below, with the black behind them.
//
// Every operation takes a callback (or none) and any further values, which the callback
// is called with: `fadeIn(cb, a, b)` calls `cb(a, b)` once the black is down. Calls are
// not queued: a call whose work is done, or under way, runs its callback at once
// (a `fadeIn` during a fade-out too, while the fade-out goes on). Until a fader's pack is
// set up, `fadeIn`, `showSplash` and `release` only run their callbacks, at once, and the
// texts are not kept.
//
// From the start of a fade or a splash until `release`, the native overlay takes no
// pointer input; while the black is shown it lies over the whole game and takes every
// touch.
//
// The fade trigger, the two signals, the splash flags and the instance are class state of
// the run: the run scope resets them. When the instance goes, its listeners are removed
// and the state returns to its start, since the pictures it stood for are gone.
class FaderEffector : public UIControlMediator {
public:
    using Callback = std::function<void()>;

    static constexpr double SPLASH_SHOW_TIME = 1.0;
    static constexpr double SPLASH_HIDE_TIME = 1.4;
    static constexpr double FADE_IN_TIME = 0.6;
    static constexpr double FADE_OUT_TIME = 0.9;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    // Lowers the black fade; the callback runs when it is down.
    template <class F, class... Args>
    static void fadeIn(F&& callback, Args&&... args) {
        fadeInWith(bindCallback(std::forward<F>(callback), std::forward<Args>(args)...));
    }
    static void fadeIn() { fadeInWith({}); }

    // Lowers a splash, with the black fade behind it; the callback runs when the bars
    // have closed.
    template <class F, class... Args>
    static void showSplash(F&& callback, Args&&... args) {
        showSplashWith(bindCallback(std::forward<F>(callback), std::forward<Args>(args)...));
    }
    static void showSplash() { showSplashWith({}); }

    // As showSplash, with a message that shows under the splash once the bars have closed.
    template <class F, class... Args>
    static void showSplashWithText(const std::string& message, F&& callback, Args&&... args) {
        showSplashWithTextWith(message, bindCallback(std::forward<F>(callback), std::forward<Args>(args)...));
    }
    static void showSplashWithText(const std::string& message) { showSplashWithTextWith(message, {}); }

    // Raises whatever is down; the callback runs when it is up. The message goes, and the
    // native overlay takes pointer input again, at once.
    template <class F, class... Args>
    static void release(F&& callback, Args&&... args) {
        releaseWith(bindCallback(std::forward<F>(callback), std::forward<Args>(args)...));
    }
    static void release() { releaseWith({}); }

    // The text over the black fade: shown with the next fade-in when it is not empty,
    // cleared when a fade-out ends.
    static void setFadeText(const std::string& text);
    // While the fade trigger is true or a splash is shown.
    static bool hasFadeEffect();
    // True from the start of a fade-in to the end of the fade-out.
    static Trigger& fadeTrigger();
    // When a splash has gone up again.
    static platform::mvc::Signal<>& fadeCompleteSignal();
    // When a fade-out starts.
    static platform::mvc::Signal<>& fadeOutSignal();

    // Back to the start: no instance, no fade, no splash, no listeners.
    static void resetClassState();

    // The callback with its values bound to it; none for no callback (an empty function
    // or a null pointer too).
    template <class F, class... Args>
    static Callback bindCallback(F&& callback, Args&&... args) {
        std::function<void(std::decay_t<Args> & ...)> function(std::forward<F>(callback));
        if (!function) return {};
        return [function = std::move(function),
                values = std::make_tuple(std::decay_t<Args>(std::forward<Args>(args))...)]() mutable {
            std::apply(function, values);
        };
    }

protected:
    void completed() override;

private:
    struct ClassState;
    static ClassState& state();
    static std::shared_ptr<FaderEffector> instance();

    static void fadeInWith(Callback callback);
    static void showSplashWith(Callback callback);
    static void showSplashWithTextWith(const std::string& message, Callback callback);
    static void releaseWith(Callback callback);
    static void setNativeInput(bool enabled);

    void setUp();
    void startFadeIn(Callback callback);
    void startFadeOut(Callback callback);
    void lowerSplash(Callback callback);
    void raiseSplash(Callback callback);
    void hideFadeText();
    platform::display::DisplayObjectContainer& splashScreen(size_t index) const;

    std::shared_ptr<FaderEffectorView> _faderView;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<platform::display::Image> _blackScreen;
    std::shared_ptr<UITextField> _messageText;
    std::shared_ptr<UITextField> _fadeText;
    std::shared_ptr<platform::display::DisplayObjectContainer> _screens;
    float _boundsWidth = 0;
    float _boundsHeight = 0;
    platform::core::Liveness _life;
};

}  // namespace game
