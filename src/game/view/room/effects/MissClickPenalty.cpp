/*
 * Counts misses against a time window that the caller's clock drives.
 */
#include "game/view/room/effects/MissClickPenalty.h"

namespace game {

std::optional<int32_t> MissClickPenalty::miss(int64_t nowMs) {
    ++_clickCount;
    const int64_t interval = nowMs - _startTime;
    // With a window of 5000 and a count of 3, misses at 10000, 11000 and 12000 give: a new window,
    // count 2, then a penalty at interval 2000.
    if (_clickCount >= _count && interval < _window) {
        const int32_t seconds = _seconds.empty() ? 0 : _seconds[_step];
        // The step stops at the last index, so the lookup stays in range.
        if (_step + 1 < _seconds.size()) ++_step;
        _clickCount = 0;
        _startTime = nowMs;
        return seconds;
    }
    // An interval equal to the window neither earns a penalty nor restarts the count.
    if (interval > _window) {
        _clickCount = 1;
        _startTime = nowMs;
    }
    return std::nullopt;
}

}  // namespace game
