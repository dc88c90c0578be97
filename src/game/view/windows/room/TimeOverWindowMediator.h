#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class NtfOverTimeWindow;
class OpenedRoom;
class PlayRoomScore;
class TimeOverWindowView;
class UIButton;

// One showing of the time-over window: found of all, the buy button with its price and
// the video button, enabled once a video is ready while one is allowed (disabled again
// when the video service fails). The window only reports the choice: the close button
// sends OUT, a watched video AD and the buy button BUY; the room's controller applies it.
// An OUT, from here or from the pause screen, closes the window.
class TimeOverWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* BUY_SOUND = "app:/common/sounds/sounds/TimeBuy.mp3";

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void enableVideo(bool enabled);
    void btn_close_onClick(UIButton*);
    void btn_buy_onClick(UIButton*);
    void btn_video_onClick(UIButton*);

    std::shared_ptr<TimeOverWindowView> _view;
    std::shared_ptr<NtfOverTimeWindow> _ntfOverTimeWindow;
    // Not every context has them.
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<PlayRoomScore> _score;
    platform::mvc::ScopedConnection _onChoice;
};

}  // namespace game
