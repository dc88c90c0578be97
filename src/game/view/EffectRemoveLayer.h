#pragma once

#include "platform/display/Sprite.h"

namespace game {

// The container the play room draws its item-removal effects and the frost picture
// into; the room's screen puts it just below its bottom panel. It takes no touches.
class EffectRemoveLayer : public platform::display::Sprite {
public:
    EffectRemoveLayer() {
        setTouchable(false);
        setTouchGroup(false);
    }
};

}  // namespace game
