#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game {

struct ComfortStars;

// Draws comfort stars into five slots ("slot1" … "slot5", each with its star "clip"): the
// stars below the level whole, the level's star shown from the left to its fill through a
// mask, the later ones hidden. The mask of a star is made once and scaled afterwards.
class StarFill {
public:
    static constexpr const char* SLOT = "slot";
    static constexpr const char* STAR = "clip";
    static constexpr const char* MASK = "star_mask";

    static void draw(platform::display::DisplayObjectContainer& slots, const ComfortStars& stars);
    // The star picture of a slot, or null.
    static platform::display::DisplayObject* star(platform::display::DisplayObjectContainer& slots,
                                                  int number);
};

}  // namespace game
