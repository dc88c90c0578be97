#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/utils/immutable/DateImmt.h"
#include "platform/mvc/Signal.h"

namespace game {

// One timed event of the game clock: it starts at a fixed moment and lasts `duration` ms.
// Its completion handlers run once, when it completes; after that it refuses completion
// and new handlers ("Already complete"). Update handlers hear the countdown the clock
// sends while the event stands first.
class GameTimerEvent : public INotifyPropertyChanged, public std::enable_shared_from_this<GameTimerEvent> {
public:
    using CompleteSignal = platform::mvc::Signal<std::shared_ptr<GameTimerEvent>, bool>;
    using UpdateSignal = platform::mvc::Signal<std::shared_ptr<GameTimerEvent>, double>;

    static constexpr const char* ALREADY_COMPLETE = "Already complete";

    GameTimerEvent(DateImmt startTime, double duration, std::string type = "");

    const DateImmt& startTime() const { return _startTime; }
    double completeTime() const { return _startTime.time() + _duration; }
    double duration() const { return _duration; }
    // A new value is stored and announced as "duration".
    void setDuration(double value);
    // The end minus `nowMs`; negative once overdue.
    double remainingTime(double nowMs) const { return completeTime() - nowMs; }
    const std::string& typeEvent() const { return _type; }
    bool completed() const { return !_complete; }

    // A handler that runs once, when the event completes.
    platform::mvc::Connection addCompleteHandler(CompleteSignal::Listener handler);
    platform::mvc::Connection addUpdateHandler(UpdateSignal::Listener handler);
    void setRecoveryTime(double time);
    // Runs the clock's handler, then the others, with (this event, success); the event is
    // completed from then on.
    void complete(bool success);
    void destroy();

    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

private:
    friend class GameTimerImp;
    // The clock's own handler runs before every other: the event leaves the clock's list
    // before its owner hears of the end, so the owner may register a successor of its type.
    std::function<void()> _clockHandler;

    DateImmt _startTime;
    double _duration;
    std::string _type;
    std::unique_ptr<CompleteSignal> _complete = std::make_unique<CompleteSignal>();
    UpdateSignal _update;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
