#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DelayedCall.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/Tween.h"

namespace platform::display {

// Advances animatable objects (tweens, delayed calls, movie clips, other jugglers) by
// the frame's time, scaled by `timeScale`, and drops them when they complete. Objects
// may be added and removed from inside an advance: one removed is not advanced again,
// one added is first advanced on the next frame.
class Juggler : public IAnimatable {
public:
    Juggler();
    ~Juggler() override;

    // Adding an object twice, or a null one, does nothing.
    void add(std::shared_ptr<IAnimatable> object);
    void remove(const IAnimatable* object);
    bool contains(const IAnimatable* object) const;
    // Tweens of a target: the address of the whole object (for a display object, its own
    // pointer); the shared-pointer forms accept any base.
    void removeTweens(const void* target);
    bool containsTweens(const void* target) const;
    template <class T>
    void removeTweens(const std::shared_ptr<T>& target) {
        removeTweens(Tween::identity(target.get()));
    }
    template <class T>
    bool containsTweens(const std::shared_ptr<T>& target) const {
        return containsTweens(Tween::identity(target.get()));
    }
    // Removes everything.
    void purge();

    // A call after `delay` seconds; keep the result to remove it early.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> callback, double delay);
    // A call every `interval` seconds, `repeatCount` times (0: until removed).
    std::shared_ptr<DelayedCall> repeatCall(std::function<void()> callback, double interval,
                                            int repeatCount = 0);

    double timeScale() const { return _timeScale; }
    void setTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }
    // Scaled seconds advanced so far.
    double elapsedTime() const { return _elapsedTime; }
    size_t numObjects() const;

    void advanceTime(double seconds) override;

private:
    void compact();

    std::vector<std::shared_ptr<IAnimatable>> _objects;  // null slots: removed during an advance
    double _timeScale = 1;
    double _elapsedTime = 0;
    int _advancing = 0;
};

}  // namespace platform::display
