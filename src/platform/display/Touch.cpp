/*
 * Stores where a touch is and was in stage coordinates, and converts both points to an object's
 * space on request. The target is held weakly, so the queries lock it first and treat a vanished
 * target as not touched.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

std::string_view touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Hover:
            return "hover";
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
    }
    return "unknown";
}

void Touch::setPosition(float x, float y) {
    // The old position has to be saved before it is overwritten, or each movement would come out
    // as zero.
    _previousGlobalX = _globalX;
    _previousGlobalY = _globalY;
    _globalX = x;
    _globalY = y;
}

Point Touch::getLocation(DisplayObject* space) const {
    if (!space) return Point{_globalX, _globalY};
    return space->globalToLocal({_globalX, _globalY});
}

Point Touch::getPreviousLocation(DisplayObject* space) const {
    if (!space) return Point{_previousGlobalX, _previousGlobalY};
    return space->globalToLocal({_previousGlobalX, _previousGlobalY});
}

Point Touch::getMovement(DisplayObject* space) const {
    // Both points go through the space's transform as it is now, so an object that moved between
    // the two touches does not distort the difference.
    const Point now = getLocation(space);
    const Point before = getPreviousLocation(space);
    return Point{now.x - before.x, now.y - before.y};
}

bool Touch::isTouching(const DisplayObject* object) const {
    const auto target = _target.lock();
    if (!target || !object) return false;
    if (target.get() == object) return true;
    if (auto* container = const_cast<DisplayObject*>(object)->asContainer())
        return container->contains(target.get());
    return false;
}

}  // namespace platform::display
