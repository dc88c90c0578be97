#pragma once

#include "platform/display/Sprite.h"

namespace game {

// The layer that holds the open windows, above the screens.
class WindowsLayerView : public platform::display::Sprite {
public:
    WindowsLayerView() { setName("windows"); }
};

}  // namespace game
