/*
 * Event of type RESIZE that carries a width and height in whole units, set at construction and
 * read-only afterwards.
 */
#pragma once

#include "platform/display/Event.h"

namespace platform::display {

// The stage's new size.
class ResizeEvent : public Event {
public:
    ResizeEvent(int width, int height) : Event(RESIZE), _width(width), _height(height) {}
    int width() const { return _width; }
    int height() const { return _height; }

private:
    int _width;
    int _height;
};

}  // namespace platform::display
