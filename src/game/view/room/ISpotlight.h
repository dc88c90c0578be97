#pragma once

#include "platform/display/Geometry.h"

namespace game {

// What a tap on a night room asks of the spotlight over it: a tap counts only while
// the flashlight lights the whole room or where it meets the spot.
class ISpotlight {
public:
    virtual ~ISpotlight() = default;
    virtual bool flashLightActive() const = 0;
    // The spot's square in stage coordinates.
    virtual platform::display::Rect spotGlobalBounds() = 0;
};

}  // namespace game
