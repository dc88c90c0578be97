#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/display/IAnimatable.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class AudioPlayer;
class Buffs;
class CommonAssets;
class FriendsController;
class NtfPlayRoomFreezeTime;
class NtfPlayRoomScorePaused;
class NtfPlayRoomScoreResumed;
class NtfPlayRoomUnFreezeTime;
class OpenedRoom;
class RoomController;

// The clock and counters of one room's play. It counts the play time on the frame clock
// while the room is neither paused nor frozen (two independent stops), shows it through a
// replaceable displayed-time function (the countdown of the timed modes), carries the
// pause signal of the pause screen and answers the item counters of the panels.
//
// Pausing and freezing silence the looped sounds (the clock's ticking); resuming and
// unfreezing give them the effects' volume again. The audio player is touched only once
// it has been injected.
class PlayRoomScore final : public IService,
                            public INotifyPropertyChanged,
                            public platform::display::IAnimatable,
                            public std::enable_shared_from_this<PlayRoomScore> {
public:
    using DisplayedTimeFunction = std::function<int32_t(int32_t)>;
    using PauseSignal = platform::mvc::Signal<bool>;

    ~PlayRoomScore() override;

    void inject(platform::mvc::Injector& in);
    // Takes the skill points of the room's level, joins the frame clock and listens to the
    // pause and freeze notifications; a second call does nothing.
    void register_() override;
    void remove() override;

    void advanceTime(double seconds) override;
    void pause();
    void resume();
    void setDisplayedTimeFunction(DisplayedTimeFunction function) { _displayedTime = std::move(function); }

    // Elapsed play time in whole milliseconds (the fraction cut).
    int32_t time() const { return static_cast<int32_t>(_elapsedMs); }
    int32_t displayedTime() const;
    int32_t score() const { return _score; }
    bool paused() const { return _paused; }
    bool freezed() const { return _frozen; }
    // The stack size of the room's controller (halved in pair mode).
    int32_t availableItems() const;
    int32_t maxItems() const;
    // Found items: placed less visible (halved in pair mode).
    int32_t collectedItems() const;

    int32_t minigameItemsFound = 0;
    int32_t minigameItemsAll = 0;

    PauseSignal& pauseSignal() { return _pauseSignal; }
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }
    // Announces "displayedTime" with its current value.
    void announceDisplayedTime();

    const std::shared_ptr<Buffs>& buffss() const { return _buffs; }
    const std::shared_ptr<OpenedRoom>& openedRoom() const { return _openedRoom; }
    const std::shared_ptr<FriendsController>& friendsController() const { return _friends; }
    const std::shared_ptr<CommonAssets>& commonAssets() const { return _commonAssets; }
    const std::shared_ptr<AudioPlayer>& audioPlayer() const { return _audioPlayer; }
    const std::shared_ptr<NtfPlayRoomUnFreezeTime>& ntfPlayRoomUnFreezeTime() const { return _ntfUnFreeze; }

private:
    bool isPair() const;
    void muteLooped(bool mute);
    void freeze();
    void unfreeze();

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<NtfPlayRoomFreezeTime> _ntfFreeze;
    std::shared_ptr<NtfPlayRoomUnFreezeTime> _ntfUnFreeze;
    std::shared_ptr<NtfPlayRoomScorePaused> _ntfPaused;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;

    double _elapsedMs = 0;
    bool _paused = false;
    bool _frozen = false;
    bool _registered = false;
    int32_t _score = 0;
    DisplayedTimeFunction _displayedTime;
    PauseSignal _pauseSignal;
    PropertyChangedSignal _propertyChanged;
    platform::mvc::ScopedConnection _onFreeze;
    platform::mvc::ScopedConnection _onUnFreeze;
    platform::mvc::ScopedConnection _onPaused;
    platform::mvc::ScopedConnection _onResumed;
};

}  // namespace game
