/*
 * Works out the two ratios of screen to content, picks from them by the rule and writes the result
 * through setScales(). With a screen of 800 x 600, a content of 400 x 600 and a cap of 3, the
 * ratios are 2 and 1: MAX gives 2, MIN gives 1, and FIT gives 2 across and 1 down.
 */
#include "game/view/utils/ScaleType.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

double cap(double scale, double maxScale) {
    // An infinite ratio, from a content side of 0, becomes maxScale. NaN compares false and passes
    // through, so that setScales() can refuse it.
    return scale > maxScale ? maxScale : scale;
}

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

void setScales(platform::display::DisplayObject& target, double x, double y) {
    // 0 / 0 has no scale to give.
    if (std::isnan(x) || std::isnan(y)) return;
    target.setScaleX(static_cast<float>(x));
    target.setScaleY(static_cast<float>(y));
}

}  // namespace

void ScaleType::apply(platform::display::DisplayObject& target, double screenWidth, double screenHeight,
                      double contentWidth, double contentHeight, double maxScale) const {
    const double rw = screenWidth / contentWidth;
    const double rh = screenHeight / contentHeight;
    Rule rule = _rule;
    // Replaced before the switch, so its own case below is there only to name every rule.
    if (rule == Rule::MinLandscapeMaxPortrait) rule = screenWidth > screenHeight ? Rule::Min : Rule::Max;
    switch (rule) {
        case Rule::Width:
            setScales(target, cap(rw, maxScale), cap(rw, maxScale));
            break;
        case Rule::Height:
            setScales(target, cap(rh, maxScale), cap(rh, maxScale));
            break;
        case Rule::Max: {
            const double s = cap(std::max(rw, rh), maxScale);
            setScales(target, s, s);
            break;
        }
        case Rule::MaxByScreen:
            if (std::isfinite(rw) && std::isfinite(rh)) setScales(target, rw, rh);
            break;
        case Rule::Min: {
            const double s = cap(std::min(finiteOrZero(rw), finiteOrZero(rh)), maxScale);
            setScales(target, s, s);
            break;
        }
        case Rule::Fit:
            setScales(target, cap(rw, maxScale), cap(rh, maxScale));
            break;
        case Rule::MinLandscapeMaxPortrait:
        case Rule::NoScale:
            break;
    }
}

}  // namespace game
