#pragma once

#include <memory>
#include <string_view>

#include "platform/display/Geometry.h"

namespace platform::display {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

// "hover", "began", "moved", "stationary", "ended".
std::string_view touchPhaseName(TouchPhase phase);

// One finger (or the mouse) on the stage. Positions are in stage coordinates.
class Touch {
public:
    explicit Touch(int id) : _id(id) {}

    int id() const { return _id; }
    TouchPhase phase() const { return _phase; }
    float globalX() const { return _globalX; }
    float globalY() const { return _globalY; }
    float previousGlobalX() const { return _previousGlobalX; }
    float previousGlobalY() const { return _previousGlobalY; }
    // 1 for a single tap, 2 for a second tap soon after and near the first, and so on.
    int tapCount() const { return _tapCount; }
    // Seconds on the touch processor's clock of the last change.
    double timestamp() const { return _timestamp; }
    // The object hit when the touch began (while hovering: the object under it). Null
    // once that object is gone.
    std::shared_ptr<DisplayObject> target() const { return _target.lock(); }

    // The position in the space of `space` (null: stage coordinates).
    Point getLocation(DisplayObject* space) const;
    Point getPreviousLocation(DisplayObject* space) const;
    // The movement since the previous position, in the space of `space`.
    Point getMovement(DisplayObject* space) const;
    // Whether the target is `object` or lies below it.
    bool isTouching(const DisplayObject* object) const;

    // Set by the touch processor.
    void setPhase(TouchPhase phase) { _phase = phase; }
    void setPosition(float x, float y);
    void setTapCount(int count) { _tapCount = count; }
    void setTimestamp(double seconds) { _timestamp = seconds; }
    void setTarget(const std::shared_ptr<DisplayObject>& target) { _target = target; }

private:
    int _id;
    TouchPhase _phase = TouchPhase::Hover;
    float _globalX = 0, _globalY = 0;
    float _previousGlobalX = 0, _previousGlobalY = 0;
    int _tapCount = 0;
    double _timestamp = 0;
    std::weak_ptr<DisplayObject> _target;
};

}  // namespace platform::display
