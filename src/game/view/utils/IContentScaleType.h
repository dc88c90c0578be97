#pragma once

#include "platform/display/DisplayObject.h"

namespace game {

// A rule that resizes a target from its current displayed size by the screen's and the
// content's sides.
class IContentScaleType {
public:
    static constexpr double NO_CAP = 2147483647;

    virtual ~IContentScaleType() = default;
    virtual void apply(platform::display::DisplayObject& target, double screenWidth, double screenHeight,
                       double contentWidth, double contentHeight, double maxScale = NO_CAP) const = 0;
};

}  // namespace game
