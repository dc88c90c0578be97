#pragma once

namespace game {

// A countdown the research timer steps: every `timeStep` ms its current time drops by
// the step, until it reaches 0.
class ITimerEventTarget {
public:
    virtual ~ITimerEventTarget() = default;
    virtual double timeStep() const = 0;
    virtual double currentTime() const = 0;
    virtual void setCurrentTime(double value) = 0;
};

}  // namespace game
