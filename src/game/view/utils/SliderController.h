#pragma once

#include <memory>

#include "game/asset/uiElements/BaseController.h"
#include "platform/display/EventDispatcher.h"

namespace platform::display {
class DisplayObject;
}

namespace game {

// A horizontal slider: the knob "btn" is dragged along the track "slider_bounds" (a
// shape; the shape "slider_btn_bounds" gives the knob's width), and the pictures "on"
// and "off" show whether it is off (at 0). Every drag move and the release send the new
// `value` (a double, 0 … 1); setValue sends nothing.
class SliderController : public BaseController {
public:
    explicit SliderController(std::shared_ptr<platform::display::DisplayObjectContainer> slider);

    // Where the knob stands, 0 … 1; within half a percent of an end it reads that end.
    double value() const;
    // Moves the knob to `value`, held to 0 … 1.
    void setValue(double value);
    void destroy() override;

private:
    void moveKnobTo(double x);
    void updatePictures();

    std::shared_ptr<platform::display::DisplayObject> _knob;
    double _minX = 0;
    double _maxX = 0;
    double _range = 0;
    platform::display::ScopedEventListener _knobTouch;
};

}  // namespace game
