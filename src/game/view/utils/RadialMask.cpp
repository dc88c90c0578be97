/*
 * Hands its input image straight back and offers progress and scale by name. Any other name reads
 * as nullopt, and writing to it answers false and changes nothing.
 */
#include "game/view/utils/RadialMask.h"

namespace game {

platform::display::FilterImage RadialMask::process(platform::render::Painter&,
                                                   const platform::display::FilterImage& input) {
    return input;
}

std::optional<double> RadialMask::numericProperty(std::string_view name) const {
    if (name == "progress") return _progress;
    if (name == "scale") return _scale;
    return std::nullopt;
}

bool RadialMask::setNumericProperty(std::string_view name, double value) {
    if (name == "progress") {
        setProgress(value);
        return true;
    }
    if (name == "scale") {
        setScale(value);
        return true;
    }
    return false;
}

}  // namespace game
