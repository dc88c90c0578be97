#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/runtime/EventLoop.h"

namespace platform::core {
class Clock;
}

namespace game {

class NtfOverTimeWindow;
class OpenedRoom;
class PlayRoomScore;
class RoomAdSettings;
class TimeOverWindowView;
class UIButton;

// One showing of the time-over window: found of all, the running clock, the buy button
// with its price and the video button, enabled once a video is ready while one is allowed
// (disabled again when the video service fails). While no video is allowed the video
// button counts the time down, once a second, until the next video may be watched. The window only reports
// the choice: the close button sends OUT, a watched video AD and the buy button BUY; the room's controller
// applies it. An OUT, from here or from the pause screen, closes the window.
class TimeOverWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* BUY_SOUND = "app:/common/sounds/sounds/TimeBuy.mp3";
    static constexpr const char* CLOCK_ANIMATION = "app:/common/x1/time_over_clock.zip";
    static constexpr const char* WAIT_FORMAT = "%2:0d:%2:0d:%2:0d";
    static constexpr double WAIT_STEP_MS = 1000;

    // The wait, ms, shown as hours, minutes and seconds; a negative wait shows as zero.
    static std::string waitText(double ms);

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void enableVideo(bool enabled);
    // The time until the next video may be watched, on the video button; false at zero.
    bool showWait();
    void btn_close_onClick(UIButton*);
    void btn_buy_onClick(UIButton*);
    void btn_video_onClick(UIButton*);

    std::shared_ptr<TimeOverWindowView> _view;
    std::shared_ptr<NtfOverTimeWindow> _ntfOverTimeWindow;
    // Not every context has them.
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<PlayRoomScore> _score;
    std::shared_ptr<RoomAdSettings> _adSettings;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    platform::runtime::EventLoop::Handle _waitTimer = 0;
    platform::mvc::ScopedConnection _onChoice;
};

}  // namespace game
