#pragma once

#include "platform/display/Sprite.h"

namespace game {

// The layer that holds the open windows, above the screens; the last added on top.
class WindowsLayerView : public platform::display::Sprite {
public:
    WindowsLayerView() { setName("windows"); }

    void addWindow(platform::display::DisplayObject& window) { addChild(window.sharedSelf()); }
    // Takes the window off the layer without disposing it; one elsewhere stays where it is.
    void removeWindow(platform::display::DisplayObject& window) {
        if (window.parent() == this) removeChild(&window);
    }
};

}  // namespace game
