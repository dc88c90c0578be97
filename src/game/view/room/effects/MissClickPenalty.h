#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// The miss rule of room play: too many misses within a short window cost seconds. A
// miss that makes the count within the window earns the next penalty of the list (its
// last value repeats) and starts a new window; a miss after the window has run out opens
// a new one; a hit clears the count and leaves the window's start.
class MissClickPenalty {
public:
    MissClickPenalty(int32_t missTimeSeconds, int32_t missclickCount, std::vector<int32_t> seconds)
        : _window(int64_t(missTimeSeconds) * 1000), _count(missclickCount), _seconds(std::move(seconds)) {}

    // The seconds lost by this miss, if it earns a penalty.
    std::optional<int32_t> miss(int64_t nowMs);
    void hit() { _clickCount = 0; }

private:
    int64_t _window;
    int32_t _count;
    std::vector<int32_t> _seconds;
    int32_t _clickCount = 0;
    int64_t _startTime = 0;
    size_t _step = 0;
};

}  // namespace game
