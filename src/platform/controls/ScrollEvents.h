#pragma once

#include <string>

#include "platform/display/Event.h"

namespace platform::controls {

// The events of a scrolling control. A listener of "scrollStart" may refuse the
// scroll with preventDefault(): the drag or move that asked for it does not happen.
class ScrollEvent : public display::Event {
public:
    static constexpr const char* SCROLL_START = "scrollStart";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";

    explicit ScrollEvent(std::string type) : Event(std::move(type)) {}

    void preventDefault() { _prevented = true; }
    bool isDefaultPrevented() const { return _prevented; }

private:
    bool _prevented = false;
};

// The mouse wheel turned over an object; it bubbles from the object under the
// pointer. Positive deltas turn away from the user (up) and to the right.
class MouseWheelEvent : public display::Event {
public:
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    MouseWheelEvent(float deltaX, float deltaY)
        : Event(MOUSE_WHEEL, true), _deltaX(deltaX), _deltaY(deltaY) {}
    float deltaX() const { return _deltaX; }
    float deltaY() const { return _deltaY; }

private:
    float _deltaX;
    float _deltaY;
};

}  // namespace platform::controls
