#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace game {

class ScreenSide;

// A HUD panel that a screen docks to one of its sides.
class ScreenSidePanel {
public:
    using ChangeSignal = platform::mvc::Signal<ScreenSidePanel*>;

    virtual ~ScreenSidePanel() = default;

    // The panel's bounds in design units (of the 1334 x 750 screen), from its own origin;
    // the zero rectangle until its clip has loaded.
    virtual platform::display::Rect fakeBounds() const = 0;
    // Sent when the panel wants the layout done again.
    virtual ChangeSignal& changeSignal() = 0;
    // What the layout moves and adds to the screen's UI layer.
    virtual platform::display::DisplayObject& displayObject() = 0;
    // The inner object that the layout scales; none until the clip has loaded. When it
    // is none or the display object itself, the layout only moves the panel.
    virtual platform::display::DisplayObject* rootDisplayObject() = 0;
    virtual const ScreenSide& side() const = 0;
};

}  // namespace game
