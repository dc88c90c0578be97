#pragma once

#include <cstdint>
#include <memory>

namespace platform::runtime {
class LocalStore;
}

namespace game {

// The laboratory's video speed-up counter, one for all laboratories, in the local store
// "rur3" under "craft_ad": `start_time`, the moment of the period's first video (−1 while
// no period runs), and `current_count`, the videos watched in that period. The stored
// value is not trusted: a missing or mistyped field reads as its default, a negative count
// as 0, and a start later than now as a period that starts now.
class CraftAdCounter {
public:
    static constexpr const char* STORE_KEY = "craft_ad";
    static constexpr const char* START_TIME = "start_time";
    static constexpr const char* CURRENT_COUNT = "current_count";
    static constexpr double NO_PERIOD = -1;

    // Reads the key, creating it as (−1, 0) when it is missing.
    CraftAdCounter(std::shared_ptr<platform::runtime::LocalStore> store, int64_t nowMs);

    double startTime() const { return _startTime; }
    int32_t currentCount() const { return _currentCount; }

    // Ends a period that started before `nowMs − periodMs` (and the one that never
    // started): the count goes back to 0, and the store is flushed.
    void checkPeriod(int64_t nowMs, int64_t periodMs);
    // One video watched: the first of a period starts it now. Flushed.
    void countVideo(int64_t nowMs);

private:
    void save();

    std::shared_ptr<platform::runtime::LocalStore> _store;
    double _startTime = NO_PERIOD;
    int32_t _currentCount = 0;
};

}  // namespace game
