#pragma once

namespace platform::display {

class Juggler;

// Anything a juggler advances once a frame.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // True once there is nothing more to do; the juggler then drops the object.
    virtual bool isComplete() const { return false; }
    // Called by the juggler that dropped the object because it completed (a tween
    // hands over to its next tween here).
    virtual void completedIn(Juggler&) {}
};

}  // namespace platform::display
