#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/Touch.h"

namespace platform::display {

class DisplayObject;

// The touches of one moment, sent to the target of each touch that changed and bubbled
// up from there; each object hears one event per moment, however many of its touches
// changed. Stationary touches of other fingers are included.
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    TouchEvent(std::vector<std::shared_ptr<Touch>> touches, bool shiftKey, bool ctrlKey);

    const std::vector<std::shared_ptr<Touch>>& touches() const { return _touches; }
    bool shiftKey() const { return _shift; }
    bool ctrlKey() const { return _ctrl; }

    // The touches on `target` (or below it), of one phase if given.
    std::vector<Touch*> getTouches(const DisplayObject* target,
                                   std::optional<TouchPhase> phase = std::nullopt) const;
    // The first such touch (with that id, if given), or null.
    Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt,
                    int id = -1) const;
    // Whether any touch (of any phase) is on `target`.
    bool interactsWith(const DisplayObject* target) const;

private:
    std::vector<std::shared_ptr<Touch>> _touches;
    bool _shift;
    bool _ctrl;
};

}  // namespace platform::display
