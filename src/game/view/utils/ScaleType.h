#pragma once

#include <string>

#include "platform/display/DisplayObject.h"

namespace game {

// How a screen's content is scaled to the screen: each constant sets the target's
// scaleX and scaleY from the ratios of the screen's sides to the content's, never above
// `maxScale` (the capped rules), or leaves them. A quotient of 0 / 0 leaves the scale as
// it is; `MAX_BY_SCREEN`, which stretches each axis on its own without a cap, leaves it
// too when a side of the content is 0.
class ScaleType {
public:
    static const ScaleType WIDTH;
    static const ScaleType HEIGHT;
    // Covers the screen.
    static const ScaleType MAX;
    // Stretched to exactly the screen on each axis.
    static const ScaleType MAX_BY_SCREEN;
    // Fits inside the screen; a side of the content of 0 counts as a ratio of 0.
    static const ScaleType MIN;
    // MIN on a landscape screen, else (portrait and square) MAX.
    static const ScaleType MIN_LANDSCAPE_MAX_PORTRAIT;
    // Each axis capped on its own.
    static const ScaleType FIT;
    static const ScaleType NO_SCALE;

    ScaleType(const ScaleType&) = delete;
    ScaleType& operator=(const ScaleType&) = delete;

    const std::string& type() const { return _type; }

    void apply(platform::display::DisplayObject& target, double screenWidth, double screenHeight,
               double contentWidth, double contentHeight, double maxScale = 1) const;

private:
    enum class Rule { Width, Height, Max, MaxByScreen, Min, MinLandscapeMaxPortrait, Fit, NoScale };
    ScaleType(std::string type, Rule rule) : _type(std::move(type)), _rule(rule) {}

    std::string _type;
    Rule _rule;
};

inline const ScaleType ScaleType::WIDTH{"width", Rule::Width};
inline const ScaleType ScaleType::HEIGHT{"height", Rule::Height};
inline const ScaleType ScaleType::MAX{"max", Rule::Max};
inline const ScaleType ScaleType::MAX_BY_SCREEN{"max_by_screen", Rule::MaxByScreen};
inline const ScaleType ScaleType::MIN{"min", Rule::Min};
inline const ScaleType ScaleType::MIN_LANDSCAPE_MAX_PORTRAIT{"min_landscape_max_poartrait",
                                                             Rule::MinLandscapeMaxPortrait};
inline const ScaleType ScaleType::FIT{"fit", Rule::Fit};
inline const ScaleType ScaleType::NO_SCALE{"no_Scale", Rule::NoScale};

}  // namespace game
