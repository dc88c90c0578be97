#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

// Plain opaque black rectangles: the dark backgrounds behind the video player, the root
// view and the fader (a GPU picture), and the black of the native overlay (a sprite
// that cairo draws).
class BlackBackImage {
public:
    // An opaque black picture of w x h whole pixels (fractions are dropped); a side of
    // -1 is the view port's. A side under one pixel, or larger than a bitmap can be,
    // fails with core::Error; -1 needs a running application.
    static std::shared_ptr<platform::display::Image> getBack(double w = -1, double h = -1);
    // A sprite holding one black filled rectangle from (0, 0) of w x h.
    static std::shared_ptr<platform::display::Sprite> getCpuBack(float w, float h);
};

}  // namespace game
