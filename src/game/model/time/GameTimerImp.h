#pragma once

#include <memory>
#include <vector>

#include "game/model/time/GameTimer.h"
#include "platform/display/IAnimatable.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Clock;
}
namespace platform::display {
class DisplayList;
}

namespace game {

class DataStorage;

// The game clock on the frame loop: on every frame it reads the clock and completes,
// earliest end first, every event whose end lies before that moment. Energy recovery
// ("timer_append_health", at most one listed) and the research countdown register here.
class GameTimerImp : public GameTimer, public std::enable_shared_from_this<GameTimerImp> {
public:
    static constexpr const char* ALREADY_STARTED = "Already started";
    static constexpr const char* HEALTH_EVENT = "timer_append_health";

    GameTimerImp() = default;
    ~GameTimerImp() override;
    GameTimerImp(const GameTimerImp&) = delete;
    GameTimerImp& operator=(const GameTimerImp&) = delete;

    void inject(platform::mvc::Injector& in);

    DateImmt getCurrentTime() const override { return DateImmt(_currentTime); }
    // An overdue event completes inside the call and is not listed; a second energy
    // event while one is listed is ignored.
    void registerEvent(const std::shared_ptr<GameTimerEvent>& event) override;
    // Takes the profile's "health_timer_start" as the current time and joins the frame loop.
    void start() override;
    void stop() override;
    bool started() const { return _started; }

    // One frame step.
    void advanceTime(double seconds);

    // The listed events, earliest end first.
    std::vector<std::shared_ptr<GameTimerEvent>> pendingEvents() const;

private:
    struct Pending {
        std::shared_ptr<GameTimerEvent> event;
        platform::mvc::ScopedConnection durationWatch;
    };
    void sortPending();
    void unlist(const GameTimerEvent* event);

    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<DataStorage> _dataStorage;
    // Weakly: the display list's juggler holds the clock while it is started.
    std::weak_ptr<platform::display::DisplayList> _displayList;
    bool _started = false;
    double _currentTime = 0;
    int64_t _lastCountdown = 0;
    std::vector<Pending> _pending;
    // What the juggler advances: it holds the clock weakly, so that the clock ends with
    // its context and the juggler then drops the step.
    std::shared_ptr<platform::display::IAnimatable> _frameStep;
};

}  // namespace game
