/*
 * Carries one moment's touches and filters them by phase, id and the object they rest on. The
 * event shares ownership of the touches, while the queries return plain pointers into them.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObject.h"

namespace platform::display {

TouchEvent::TouchEvent(std::vector<std::shared_ptr<Touch>> touches, bool shiftKey, bool ctrlKey)
    : Event(TOUCH, true), _touches(std::move(touches)), _shift(shiftKey), _ctrl(ctrlKey) {}

std::vector<Touch*> TouchEvent::getTouches(const DisplayObject* target,
                                           std::optional<TouchPhase> phase) const {
    // The pointers own nothing: they stay valid only while the event or another owner keeps the
    // touches.
    std::vector<Touch*> out;
    for (const auto& touch : _touches)
        if ((!phase || touch->phase() == *phase) && touch->isTouching(target)) out.push_back(touch.get());
    return out;
}

// A negative id, the default, accepts any finger, and the search stops at the first match in list
// order.
Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase, int id) const {
    for (const auto& touch : _touches)
        if ((!phase || touch->phase() == *phase) && (id < 0 || touch->id() == id) &&
            touch->isTouching(target))
            return touch.get();
    return nullptr;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const {
    return getTouch(target) != nullptr;
}

}  // namespace platform::display
