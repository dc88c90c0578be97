/*
 * Keeps registered events sorted by end time and completes the overdue ones from the front on each
 * display frame. `start()` adds a FrameStep to the juggler, which drives `advanceTime()`;
 * completing an event calls back into `unlist()` through the handler set in `registerEvent()`. A
 * change of an event's duration sorts the list again, so the front is the next to end.
 */
#include "game/model/time/GameTimerImp.h"

#include <algorithm>
#include <cmath>

#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/ProfileRecordSource.h"
#include "game/model/time/GameTimerEvent.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayList.h"

namespace game {

namespace {

// Holds the timer weakly, so that a step still in the juggler does not keep the timer alive.
class FrameStep final : public platform::display::IAnimatable {
public:
    explicit FrameStep(std::weak_ptr<GameTimerImp> timer) : _timer(std::move(timer)) {}
    void advanceTime(double seconds) override {
        if (const auto timer = _timer.lock()) timer->advanceTime(seconds);
    }
    bool isComplete() const override { return _timer.expired(); }

private:
    std::weak_ptr<GameTimerImp> _timer;
};

}  // namespace

// Events that outlive the clock no longer report to it.
GameTimerImp::~GameTimerImp() {
    for (const Pending& p : _pending) p.event->_clockHandler = nullptr;
}

void GameTimerImp::inject(platform::mvc::Injector& in) {
    std::shared_ptr<platform::display::DisplayList> displayList;
    in.fill(_clock, _dataStorage, displayList);
    _displayList = displayList;
}

void GameTimerImp::registerEvent(const std::shared_ptr<GameTimerEvent>& event) {
    if (!event || event->completed()) return;
    // Only one event of this type may be pending; a second is dropped without being completed, so
    // its handlers do not run here.
    if (event->typeEvent() == HEALTH_EVENT &&
        std::any_of(_pending.begin(), _pending.end(),
                    [](const Pending& p) { return p.event->typeEvent() == HEALTH_EVENT; }))
        return;
    // An overdue event is never listed: its handlers run inside this call, before registerEvent
    // returns.
    if (event->completeTime() < _currentTime) {
        event->complete(true);
        return;
    }
    Pending pending{event, {}};
    // A raw pointer, because the event owns the handler and a shared one would make it own itself.
    const GameTimerEvent* raw = event.get();
    pending.durationWatch = event->propertyChangedSignal().add(
        [this](INotifyPropertyChanged*, const std::string& name, const platform::core::Value&) {
            if (name == "duration") sortPending();
        });
    event->_clockHandler = [this, raw] { unlist(raw); };
    _pending.push_back(std::move(pending));
    sortPending();
}

void GameTimerImp::start() {
    if (_started) throw platform::core::Error(ALREADY_STARTED);
    _started = true;
    // Until the first frame reads the clock, the stored start time, or 0 without a record, decides
    // which newly registered events are overdue.
    const auto record =
        std::static_pointer_cast<UserProfileTableRecord>(_dataStorage->getRecord(ProfileRecordSource()));
    _currentTime = record->isExists() ? record->healthTimerStartTime() : 0;
    if (!std::isfinite(_currentTime)) _currentTime = 0;
    // The timer must already be owned by a shared_ptr, or the step would hold nothing to advance.
    _frameStep = std::make_shared<FrameStep>(weak_from_this());
    if (const auto displayList = _displayList.lock()) displayList->juggler().add(_frameStep);
}

void GameTimerImp::stop() {
    _started = false;
    if (const auto displayList = _displayList.lock()) displayList->juggler().remove(_frameStep.get());
    _frameStep.reset();
}

// The closing loop takes the front afresh on each pass, since handlers may add or remove events.
// An event that ends exactly at the current time waits for a later frame.
void GameTimerImp::advanceTime(double) {
    if (!_started) return;
    _currentTime = static_cast<double>(_clock->nowMs());
    if (!_pending.empty() && _pending.front().event->typeEvent() == HEALTH_EVENT) {
        const auto& first = _pending.front().event;
        // Sends whole seconds, and only when they change: an end at 10500 seen at 7200 gives 3 and
        // sends 3000, then nothing until less than 3000 ms remain.
        const auto seconds = static_cast<int64_t>(std::trunc((first->completeTime() - _currentTime) / 1000));
        if (seconds != _lastCountdown) {
            _lastCountdown = seconds;
            first->setRecoveryTime(static_cast<double>(seconds) * 1000);
        }
    }
    // The clock's handler takes each event off the list before its owner hears of it.
    while (!_pending.empty() && _pending.front().event->completeTime() < _currentTime)
        _pending.front().event->complete(true);
}

// A copy, so the caller may complete events while walking it.
std::vector<std::shared_ptr<GameTimerEvent>> GameTimerImp::pendingEvents() const {
    std::vector<std::shared_ptr<GameTimerEvent>> out;
    for (const Pending& p : _pending) out.push_back(p.event);
    return out;
}

// The sort is stable: events with equal ends keep the order they had, so a newly added one goes
// after them.
void GameTimerImp::sortPending() {
    std::stable_sort(_pending.begin(), _pending.end(), [](const Pending& a, const Pending& b) {
        return a.event->completeTime() < b.event->completeTime();
    });
}

void GameTimerImp::unlist(const GameTimerEvent* event) {
    const auto found = std::find_if(_pending.begin(), _pending.end(),
                                    [event](const Pending& p) { return p.event.get() == event; });
    if (found != _pending.end()) _pending.erase(found);
}

}  // namespace game
