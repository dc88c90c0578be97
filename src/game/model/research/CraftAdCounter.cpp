/*
 * Loads the counter from the store with each field held to its range, then writes both fields back
 * and flushes on every period check and counted video.
 */
#include "game/model/research/CraftAdCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Value.h"
#include "platform/runtime/LocalStore.h"

namespace game {

using platform::core::Value;

CraftAdCounter::CraftAdCounter(std::shared_ptr<platform::runtime::LocalStore> store, int64_t nowMs)
    : _store(std::move(store)) {
    const Value stored = _store->has(STORE_KEY) ? _store->get(STORE_KEY) : Value();
    if (!stored.isObject()) {
        save();
        return;
    }
    const Value start = stored.get(START_TIME);
    // A stored −1 fails the range check and leaves NO_PERIOD in place; the min keeps a start in
    // the future from stretching the period.
    if (start.isNumber() && std::isfinite(start.asNumber()) && start.asNumber() >= 0)
        _startTime = std::min(start.asNumber(), static_cast<double>(nowMs));
    const Value count = stored.get(CURRENT_COUNT);
    // The upper bound is tested before the cast, because converting a double beyond the int32
    // range is undefined. A fraction is cut: 2.7 reads as 2.
    if (count.isNumber() && std::isfinite(count.asNumber()) && count.asNumber() > 0)
        _currentCount = count.asNumber() >= std::numeric_limits<int32_t>::max()
                            ? std::numeric_limits<int32_t>::max()
                            : static_cast<int32_t>(count.asNumber());
}

void CraftAdCounter::checkPeriod(int64_t nowMs, int64_t periodMs) {
    // With now at 10000 and a period of 3000, a start of 6999 is over and one of 7000 still runs.
    if (_startTime < static_cast<double>(nowMs) - static_cast<double>(periodMs)) {
        _currentCount = 0;
        _startTime = NO_PERIOD;
    }
    save();
}

void CraftAdCounter::countVideo(int64_t nowMs) {
    if (_startTime == NO_PERIOD) _startTime = static_cast<double>(nowMs);
    if (_currentCount < std::numeric_limits<int32_t>::max()) ++_currentCount;
    save();
}

void CraftAdCounter::save() {
    Value value = Value::object();
    value.set(START_TIME, _startTime);
    value.set(CURRENT_COUNT, _currentCount);
    _store->set(STORE_KEY, std::move(value));
    _store->flush();
}

}  // namespace game
