#pragma once

#include <string>

#include "platform/display/Event.h"
#include "platform/display/Touch.h"

namespace game {

// A gesture of the room zoom with the touch that made it.
class GestureEvent : public platform::display::Event {
public:
    static constexpr const char* GESTURE_BEGUN = "GESTURE_BEGUN";
    static constexpr const char* GESTURE_END = "GESTURE_END";

    GestureEvent(std::string type, const platform::display::Touch& touch)
        : Event(std::move(type)), _touch(touch) {}

    const platform::display::Touch& touch() const { return _touch; }

private:
    platform::display::Touch _touch;
};

}  // namespace game
