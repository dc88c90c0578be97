/*
 * Declares a timed call that the owner drives through advanceTime(), counting down its repeats
 * until it reports itself complete.
 */
#pragma once

#include <functional>

#include "platform/display/IAnimatable.h"

namespace platform::display {

// Calls a function after a delay in seconds, `repeatCount` times (0: until removed).
class DelayedCall : public IAnimatable {
public:
    DelayedCall(std::function<void()> callback, double delay, int repeatCount = 1);

    double totalTime() const { return _totalTime; }
    double currentTime() const { return _currentTime; }
    // The calls still to come, not the number first asked for: 3 drops to 2, then 1, and stays 1
    // after the last; 0 repeats endlessly.
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count);
    bool isComplete() const override { return _complete; }
    void advanceTime(double seconds) override;

private:
    std::function<void()> _callback;
    double _totalTime;
    double _currentTime = 0;
    int _repeatCount;
    bool _complete = false;
};

}  // namespace platform::display
