#pragma once

#include "game/view/utils/IContentScaleType.h"

namespace game {

// Multiplies the target's displayed width and height by the larger of the screen's and
// the content's side ratios (a ratio that is not finite counts 0), capped. It works on
// the current size, so applying it twice compounds.
class ContentMaxSideScale : public IContentScaleType {
public:
    static constexpr double MAX_SCALE = NO_CAP;

    void apply(platform::display::DisplayObject& target, double screenWidth, double screenHeight,
               double contentWidth, double contentHeight, double maxScale = MAX_SCALE) const override;
};

}  // namespace game
