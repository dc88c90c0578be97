#pragma once

#include "platform/display/Event.h"

namespace platform::display {

// Sent to every object with listeners, once a frame, with the seconds since the last frame.
class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double passedTime) : Event(ENTER_FRAME), _passedTime(passedTime) {}
    double passedTime() const { return _passedTime; }

private:
    double _passedTime;
};

}  // namespace platform::display
