#include "platform/display/DelayedCall.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::display {

DelayedCall::DelayedCall(std::function<void()> callback, double delay, int repeatCount)
    : _callback(std::move(callback)), _totalTime(std::max(0.0, delay)), _repeatCount(repeatCount) {
    if (!_callback) throw std::invalid_argument("DelayedCall: the callback is empty");
    setRepeatCount(repeatCount);
}

void DelayedCall::setRepeatCount(int count) {
    if (count < 0)
        throw std::invalid_argument("DelayedCall: repeat count " + std::to_string(count) + " is negative");
    _repeatCount = count;
}

void DelayedCall::advanceTime(double seconds) {
    if (_complete || seconds <= 0) return;
    _currentTime += seconds;
    // A call of no delay fires once per advance, however often it repeats.
    // Frame times of 1/60 s do not add up exactly; a call that is due fires this frame.
    constexpr double TIME_EPSILON = 1e-9;
    while (!_complete && _currentTime + TIME_EPSILON >= _totalTime) {
        if (_repeatCount == 1) _complete = true;
        if (_repeatCount > 1) --_repeatCount;
        _currentTime = _totalTime > 0 ? std::max(0.0, _currentTime - _totalTime) : 0;
        _callback();
        if (_totalTime <= 0) break;
    }
}

}  // namespace platform::display
