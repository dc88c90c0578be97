/*
 * Resizes a target by one common factor for both sides, taken from the screen and content sizes.
 */
#include "game/view/utils/ContentMaxSideScale.h"

#include <algorithm>
#include <cmath>

namespace game {

void ContentMaxSideScale::apply(platform::display::DisplayObject& target, double screenWidth,
                                double screenHeight, double contentWidth, double contentHeight,
                                double maxScale) const {
    double a = screenWidth / contentWidth;
    double b = screenHeight / contentHeight;
    if (!std::isfinite(a)) a = 0;
    if (!std::isfinite(b)) b = 0;
    // A 1000 x 600 screen with 500 x 400 content gives ratios 2 and 1.5, so f is 2, or 1.8 under a
    // maxScale of 1.8.
    double f = std::max(a, b);
    if (f > maxScale) f = maxScale;
    target.setWidth(static_cast<float>(target.width() * f));
    target.setHeight(static_cast<float>(target.height() * f));
}

}  // namespace game
