#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {
class Tween;
}

namespace game {

class WaitingStoreWindowView;

// Turns the waiting window's circle, says on the device's store that it is being
// contacted, turns the text into the error text after 20 s and takes the window away
// by itself after 25 s when no confirmation has come. Its tween and timers end with it.
class WaitingStoreWindowMediator : public BaseWindowMediator {
public:
    static constexpr double ERROR_TEXT_MS = 20000;
    static constexpr double GIVE_UP_MS = 25000;
    static constexpr double TURN_SECONDS = 50;
    static constexpr double TURN_RADIANS = 90;
    static constexpr const char* ANDROID_TEXT = "window_waiting_store/android/text";
    static constexpr const char* IOS_TEXT = "window_waiting_store/ios/text";
    static constexpr const char* ERROR_TEXT = "window_waiting_store/error/text";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void cancelTimers();

    std::shared_ptr<WaitingStoreWindowView> _view;
    std::shared_ptr<platform::runtime::EventLoop> _timers;
    std::shared_ptr<platform::display::Tween> _turn;
    platform::runtime::EventLoop::Handle _errorTimer{};
    platform::runtime::EventLoop::Handle _giveUpTimer{};
};

}  // namespace game
