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

// Whether a tap at a stage point falls in the light: always without a spotlight or while
// the flashlight lights the whole room, else only inside the spot's square.
inline bool isLit(ISpotlight* spot, platform::display::Point at) {
    if (!spot || spot->flashLightActive()) return true;
    const platform::display::Rect square = spot->spotGlobalBounds();
    return at.x >= square.x && at.x <= square.x + square.width && at.y >= square.y &&
           at.y <= square.y + square.height;
}

}  // namespace game
