#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace game {

class DisplayObjectAlign;

// Something that DisplayObjectAlign places on the screen: the object it scales and
// moves, the rule, and the layout bounds in the object's own unscaled space.
class AlignedDisplayObject {
public:
    using BoundsChangedSignal = platform::mvc::Signal<AlignedDisplayObject*>;

    virtual ~AlignedDisplayObject() = default;
    virtual platform::display::DisplayObject& displayObject() = 0;
    virtual const DisplayObjectAlign& displayAlign() const = 0;
    virtual platform::display::Rect displayBounds() const = 0;
    // Fired by the object when its bounds change.
    virtual BoundsChangedSignal& displayBoundsChanged() = 0;
};

}  // namespace game
