/*
 * Counts down to a reset moment kept in the local store. start() loads or computes the moment and
 * puts a step on the display list's juggler; each step announces the time left, and reaching zero
 * runs due(). That takes the step off, dispatches the completion notification, stores the next
 * moment and starts again.
 */
#include "game/model/sideQuests/DailyQuestTimerImp.h"

#include "game/GlobalConst.h"
#include "game/notify/NtfDailyQuestTimerCompleted.h"
#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayList.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

namespace {

constexpr double DAY_MS = 24.0 * 3600 * 1000;

// Holds the timer weakly, so the juggler does not keep it alive; once the timer is gone the step
// reports itself complete.
class FrameStep final : public platform::display::IAnimatable {
public:
    explicit FrameStep(std::weak_ptr<DailyQuestTimerImp> timer) : _timer(std::move(timer)) {}
    void advanceTime(double) override {
        if (const auto timer = _timer.lock()) timer->advanceTime();
    }
    bool isComplete() const override { return _timer.expired(); }

private:
    std::weak_ptr<DailyQuestTimerImp> _timer;
};

double resetOfDay(const platform::core::Clock& clock, double dayMs) {
    platform::core::LocalTime local = clock.toLocal(static_cast<int64_t>(dayMs));
    local.hour = DailyQuestTimerImp::RESET_HOUR;
    local.minute = DailyQuestTimerImp::RESET_MINUTE;
    local.second = DailyQuestTimerImp::RESET_SECOND;
    local.millisecond = 0;
    return static_cast<double>(clock.fromLocal(local));
}

}  // namespace

DailyQuestTimerImp::~DailyQuestTimerImp() {
    stop();
}

void DailyQuestTimerImp::inject(platform::mvc::Injector& in) {
    in.fill(_clock, _ntfCompleted);
    if (in.hasMapping<platform::display::DisplayList>())
        _displayList = in.getInstance<platform::display::DisplayList>();
    using platform::runtime::LocalStoreRegistry;
    if (LocalStoreRegistry::hasCurrent())
        _store = LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
}

// The result must lie strictly after now. Were the reset at 03:00, a call at 02:00 would give
// today's 03:00, while one at 03:00 sharp would take the moment from the day 24 hours ahead.
double DailyQuestTimerImp::nextResetMoment(const platform::core::Clock& clock, double nowMs) {
    const double today = resetOfDay(clock, nowMs);
    return today > nowMs ? today : resetOfDay(clock, nowMs + DAY_MS);
}

void DailyQuestTimerImp::start() {
    // check() may run due(), which itself ends in start(); the test after it keeps the outer call
    // from adding a second step.
    check();
    if (_frameStep) return;
    _frameStep = std::make_shared<FrameStep>(weak_from_this());
    if (const auto displayList = _displayList.lock()) displayList->juggler().add(_frameStep);
}

void DailyQuestTimerImp::stop() {
    if (!_frameStep) return;
    if (const auto displayList = _displayList.lock()) displayList->juggler().remove(_frameStep.get());
    _frameStep.reset();
}

// A stored moment that is no date counts as missing.
void DailyQuestTimerImp::check() {
    const platform::core::Value stored =
        _store && _store->has(STORE_KEY) ? _store->get(STORE_KEY) : platform::core::Value();
    if (stored.isDate()) {
        _moment = stored.asDate();
    } else {
        storeNext();
    }
    // A moment that passed while nothing was counting is settled here, once however many days went
    // by, since storeNext() reckons from now.
    if (_moment < static_cast<double>(_clock->nowMs())) due();
}

void DailyQuestTimerImp::storeNext() {
    _moment = nextResetMoment(*_clock, static_cast<double>(_clock->nowMs()));
    if (!_store) return;
    _store->set(STORE_KEY, platform::core::Value::date(_moment));
    _store->flush();
}

double DailyQuestTimerImp::remainingTime() const {
    const double left = _moment - static_cast<double>(_clock->nowMs());
    return left > 0 ? left : 0;
}

void DailyQuestTimerImp::advanceTime() {
    const double left = remainingTime();
    // Listeners get the 0 before the completion notification goes out.
    _changed.dispatch(this, REMAINING_TIME, platform::core::Value(left));
    if (!_due && left == 0) due();
}

// Runs once per reset moment: a reset that starts something which asks again finds the
// flag set.
void DailyQuestTimerImp::due() {
    if (_due) return;
    _due = true;
    // Keeps the timer alive through the dispatch, should a listener drop the last other reference.
    const auto self = shared_from_this();
    stop();
    _ntfCompleted->dispatch();
    _due = false;
    // Must precede start(), whose check() would otherwise read the past moment from the store and
    // run due() again.
    storeNext();
    start();
}

}  // namespace game
