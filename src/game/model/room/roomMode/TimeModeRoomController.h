#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/model/room/roomMode/DefaultRoomController.h"
#include "platform/display/IAnimatable.h"

namespace platform::core {
class Clock;
}
namespace platform::display {
struct Point;
}
namespace platform::runtime {
class LocalStore;
}

namespace game {

class Buffs;
class NtfAnimatePowerUp;
class NtfOverTimePowerUPActivated;
class NtfOverTimeWindow;
class NtfPlayRoomAnomalyAnimate;
class NtfRoomMissClick;
class NtfRoomTimeWarning;
class RoomAdSettings;
class UserHardCurrencyValue;

// The search under a countdown: the remaining time from the profile (plus the
// "hog_time_increase" buffs) shown as milliseconds left with its warning levels, the
// miss-click penalty, bonus time, the time-over window with its continues (hard currency
// at a doubling price, or a rewarded video limited per period and per room), the failed
// end, and the laser hint that makes the laser slot pulse after 10 whole seconds without
// a find.
//
// When a quest asks for this room in another mode, a one-time hint dialog opens at the
// start; the countdown and the laser hint begin when it ends (at once when the game has
// no dialog windows).
class TimeModeRoomController : public DefaultRoomController, public platform::display::IAnimatable {
public:
    enum OverTimeResult { OUT = 0, AD = 1, BUY = 2 };

    static constexpr const char* ROOM_AD_KEY = "roomAd";
    static constexpr const char* MODE_CHECKED_KEY = "gameModeChecked";
    static constexpr const char* FAIL_SOUND = "app:/common/sounds/sounds/RoomCompleteFail.mp3";
    static constexpr double CONTINUE_SECONDS = 30;
    static constexpr int32_t LASER_HINT_SECONDS = 10;

    explicit TimeModeRoomController(std::shared_ptr<PlayRoomProfile> profile);
    ~TimeModeRoomController() override;

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;
    void complete() override;

    void advanceTime(double seconds) override;
    void addBonusTime(double seconds);
    double timeLess() const { return _timeLess; }
    void setTimeLess(double seconds) { _timeLess = seconds; }
    void punishment(int32_t seconds, const platform::display::Point& point);
    void showEndTimeWindow();
    bool canWatchAd();
    int32_t continueCost() const { return _continueCost; }

protected:
    void start() override;
    // Neither once the play has ended nor while the time-over window waits for an answer:
    // a bomb's trailing clicks never win a room behind it.
    bool takesFinds() const override;

private:
    int32_t displayedTime();
    void onOverTimeWindow(int result);
    void onAnimatePowerUp(const std::string& name, bool on);
    void continuePlay();
    void fail();
    void beginCountdown();
    void armLaserHint();
    void laserHintStep(int32_t seconds);
    void warn(int level);
    platform::runtime::LocalStore& store();

    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<UserHardCurrencyValue> _hardCurrency;
    std::shared_ptr<RoomAdSettings> _adSettings;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<NtfRoomTimeWarning> _ntfTimeWarning;
    std::shared_ptr<NtfOverTimeWindow> _ntfOverTimeWindow;
    std::shared_ptr<NtfRoomMissClick> _ntfMissClick;
    std::shared_ptr<NtfOverTimePowerUPActivated> _ntfOverTime;
    std::shared_ptr<NtfAnimatePowerUp> _ntfAnimatePowerUp;
    std::shared_ptr<NtfPlayRoomAnomalyAnimate> _ntfAnomalyAnimate;
    std::shared_ptr<platform::runtime::LocalStore> _store;

    double _timeLess;
    int32_t _continueCost = 2;
    bool _videoWatched = false;
    bool _laserArmed = false;
    int32_t _laserStartMark = 0;
    int32_t _laserCurrentMark = 0;
    bool _counting = false;

    platform::mvc::ScopedConnection _onAnimatePowerUp;
    platform::mvc::ScopedConnection _onOverTimeWindow;
    platform::mvc::ScopedConnection _onMissClick;
    platform::mvc::ScopedConnection _onOverTime;
};

}  // namespace game
