#include "game/model/data/Statistics.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/GlobalConst.h"
#include "game/model/data/ChangeLogUploader.h"
#include "game/model/data/StatisticObjectCompact.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

struct State {
    std::vector<std::unique_ptr<StatisticObjectCompact>> stack;  // innermost last
    std::shared_ptr<platform::runtime::LocalStore> store;
    // The store whose flushes wait while an outermost case is open.
    std::shared_ptr<platform::runtime::LocalStore> held;
    uint32_t currentEventId = 0;
    ChangeLogUploader* uploader = nullptr;
    ErrorReportSender* reports = nullptr;
    const platform::core::Clock* clock = nullptr;
};

State& state() {
    static State s;
    return s;
}

// The open cases are dropped: the flushes they held go now.
void dropOpenCases(State& s) {
    s.stack.clear();
    if (const auto held = std::exchange(s.held, nullptr)) held->releaseFlushes();
}

}  // namespace

platform::runtime::LocalStore& Statistics::store() {
    State& s = state();
    if (!s.store) s.store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    return *s.store;
}

// The stored `statistic` object with its `actions` list, made where missing. A stored
// value of another shape cannot be read as cases: it is replaced, and the log says so.
Value Statistics::statistic() {
    platform::runtime::LocalStore& local = store();
    Value stat = local.getTracked(STORE_KEY);
    if (!stat.isObject()) {
        if (!stat.isUndefined())
            platform::core::Log::error("change log: the stored \"statistic\" is no object and is replaced");
        stat = Value::object();
        local.set(STORE_KEY, stat);
    }
    if (!stat.get(ACTIONS).isList()) {
        if (stat.has(ACTIONS))
            platform::core::Log::error("change log: the stored pending cases are no list and are replaced");
        stat.set(ACTIONS, Value::list());
        local.markChanged(STORE_KEY, ACTIONS);
    }
    return stat;
}

void Statistics::init() {
    State& s = state();
    dropOpenCases(s);
    s.store.reset();
    const Value stat = statistic();
    const Value stored = stat.get(EVENT_ID);
    s.currentEventId =
        stored.isNumber() && stored.asNumber() >= 0 ? static_cast<uint32_t>(stored.asNumber()) : 0;
    // Entries that are no case (no context) are dropped. Only closed cases join the list
    // while the game runs, so the stored list is the one place where such entries can be.
    const Value::List& pending = stat.get(ACTIONS).asList();
    for (size_t i = pending.size(); i-- > 0;)
        if (!pending[i].isObject() || !pending[i].has("context")) store().eraseElement(STORE_KEY, ACTIONS, i);
}

void Statistics::clearAllTasks() {
    State& s = state();
    dropOpenCases(s);
    statistic().set(ACTIONS, Value::list());
    // Case ids keep counting: the server takes an id it already holds as processed, so ids
    // starting again at 0 would have it drop the new cases unseen.
    statistic().set(EVENT_ID, s.currentEventId);
    store().markChanged(STORE_KEY, ACTIONS);
    store().markChanged(STORE_KEY, EVENT_ID);
}

Statistics::Case::Case(const StatisticsEvent& event) : _type(event.type()) {
    startCase(event);
}

Statistics::Case::~Case() {
    // Also while a throw unwinds: nothing may escape from here.
    try {
        endCase(_type);
    } catch (const std::exception& e) {
        platform::core::Log::error("change log: closing the case " + _type + " failed: " + e.what());
    }
}

void Statistics::startCase(const StatisticsEvent& event) {
    State& s = state();
    if (!s.stack.empty()) {
        s.stack.push_back(std::make_unique<StatisticObjectCompact>(s.currentEventId, event));
        return;
    }
    // Rows written inside the case reach disk with the case that logs them: any flush of the
    // store asked meanwhile is held, and the end of the case does it.
    store().holdFlushes();
    s.held = s.store;
    s.stack.push_back(std::make_unique<StatisticObject>(s.currentEventId, event));
    ++s.currentEventId;
    statistic().set(EVENT_ID, s.currentEventId);
    store().markChanged(STORE_KEY, EVENT_ID);
}

void Statistics::endCase(const std::string& type) {
    State& s = state();
    if (s.stack.empty()) {
        report(std::string(NOTHING_TO_END) + "\n" + platform::core::captureStackTrace());
        return;
    }
    const std::string open = s.stack.back()->type();
    if (open != type) {
        report(std::string(MISMATCHED_END) + "\n" + platform::core::captureStackTrace() + "----->(" + open +
               "!=" + type + ")");
        return;
    }
    const std::unique_ptr<StatisticObjectCompact> closed = std::move(s.stack.back());
    s.stack.pop_back();
    if (!s.stack.empty()) {
        s.stack.back()->append(closed->toEntry());
        return;
    }
    statistic();
    // The flush writes this case's row alone, however many cases are pending.
    store().pushElement(STORE_KEY, ACTIONS, closed->toEntry());
    const auto held = std::exchange(s.held, nullptr);
    if (!held || !held->releaseFlushes()) store().flush();
    if (s.uploader) s.uploader->applyChanges();
}

void Statistics::addAction(const StatisticsAction& action) {
    State& s = state();
    if (s.stack.empty()) return;
    s.stack.back()->append(action.toEntry());
}

uint32_t Statistics::currentEventId() {
    return state().currentEventId;
}

bool Statistics::hasOpenCase() {
    return !state().stack.empty();
}

int64_t Statistics::nowMs() {
    const auto* clock = state().clock;
    return clock ? clock->nowMs() : 0;
}

void Statistics::connect(ChangeLogUploader* uploader, ErrorReportSender* reports,
                         const platform::core::Clock* clock) {
    State& s = state();
    s.uploader = uploader;
    s.reports = reports;
    s.clock = clock;
}

void Statistics::disconnect() {
    State& s = state();
    dropOpenCases(s);
    s.store.reset();
    s.uploader = nullptr;
    s.reports = nullptr;
    s.clock = nullptr;
}

void Statistics::report(const std::string& message) {
    platform::core::Log::error("change log: " + message.substr(0, message.find('\n')));
    if (ErrorReportSender* reports = state().reports) reports->sendReport(message);
}

}  // namespace game
