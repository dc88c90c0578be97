#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/InputEvent.h"

union SDL_Event;

namespace platform::render {

// Turns SDL events into the game's input events. Positions come out in stage
// pixels (the drawable), which differ from SDL's window coordinates on a scaled
// display. The mouse is finger 0, the only one: a second finger is the display list's
// to emulate. Activation is reported once per change, although SDL sends focus and
// minimise events for the same change.
class SdlInputTranslator {
public:
    // windowWidth/windowHeight: SDL's window coordinates, in which mouse events come;
    // pixelWidth/pixelHeight: the drawable, the stage's size.
    void setGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    void translate(const SDL_Event& event, std::vector<runtime::InputEvent>& out);

private:
    void moveTo(int windowX, int windowY);
    runtime::PointerEvent mouse(runtime::PointerEvent::Phase phase) const;
    void setActive(bool active, std::vector<runtime::InputEvent>& out);

    float _scaleX = 1;
    float _scaleY = 1;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    float _x = 0;
    float _y = 0;
    uint32_t _buttons = 0;
    bool _active = true;
};

}  // namespace platform::render
