#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace platform::mvc {
class MediatorMap;
}

namespace game {

class AudioPlayer;
class IDisplayTargetRequestHandler;
class NtfPlayRoomItemFound;
class NtfPlayRoomReady;
class NtfPlayRoomScorePaused;
class NtfPlayRoomScoreResumed;
class NtfPlayRoomStartAnimationComplete;
class NtfPlayRoomUnFreezeTime;
class NtfRoomTimeWarning;
class NtfRoomTopMenuReady;
class NtfStartMinigame;
class NtfUpdateMinigameProgress;
class OpenedRoom;
class PlayRoomScore;
class RoomTopMenuView;
class UIButton;

// Shows the opened room's play score on the play bar: the clock follows the displayed
// time (00:00 once the time is out), the counter and the bar the found items, the time
// warnings turn into a pulsing clock and a ticking on the looped-sounds channel, and the
// pause button pauses the room once its start animation has ended.
class RoomTopMenuMediator : public UIControlMediator {
public:
    static constexpr const char* TIMER_20 = "app:/common/sounds/sounds/Timer20s.mp3";
    static constexpr const char* TIMER_10 = "app:/common/sounds/sounds/Timer10s.mp3";
    static constexpr double TIMER_20_VOLUME = 0.3;
    static constexpr double TIMER_10_VOLUME = 1;
    static constexpr const char* HEXAGON_TOOLTIP = "room_top_menu/tooltip_minigame_hexagon/text";
    static constexpr const char* PAIR_TOOLTIP = "room_top_menu/tooltip_minigame_pair/text";

    RoomTopMenuMediator();
    ~RoomTopMenuMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    // The clock's text for a displayed time; a time below 0 shows as 0.
    static std::string clockText(double ms);

protected:
    void completed() override;

private:
    void refreshCounter();
    void onWarning(int level);
    void showTime();

    void btn_pause_onClick(UIButton*);
    void btn_start_onClick(UIButton*);

    std::shared_ptr<RoomTopMenuView> _view;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<PlayRoomScore> _score;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfRoomTopMenuReady> _ntfReady;
    std::shared_ptr<NtfPlayRoomScorePaused> _ntfPaused;
    std::shared_ptr<NtfStartMinigame> _ntfStartMinigame;
    std::shared_ptr<platform::mvc::MediatorMap> _mediatorMap;
    std::shared_ptr<IDisplayTargetRequestHandler> _targetHandler;
    platform::mvc::ScopedConnection _roomReady;
    platform::mvc::ScopedConnection _itemFound;
    platform::mvc::ScopedConnection _minigameProgress;
    platform::mvc::ScopedConnection _warning;
    platform::mvc::ScopedConnection _unfreeze;
    platform::mvc::ScopedConnection _resumed;
    platform::mvc::ScopedConnection _startAnimation;
    platform::mvc::ScopedConnection _scoreChanged;
    std::shared_ptr<NtfPlayRoomReady> _ntfRoomReady;
    std::shared_ptr<NtfPlayRoomItemFound> _ntfItemFound;
    std::shared_ptr<NtfUpdateMinigameProgress> _ntfMinigameProgress;
    std::shared_ptr<NtfRoomTimeWarning> _ntfWarning;
    std::shared_ptr<NtfPlayRoomUnFreezeTime> _ntfUnfreeze;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;
    std::shared_ptr<NtfPlayRoomStartAnimationComplete> _ntfStartAnimation;
    int _lastWarning = 0;
    bool _startAnimationDone = false;
    bool _minigameStarted = false;
};

}  // namespace game
