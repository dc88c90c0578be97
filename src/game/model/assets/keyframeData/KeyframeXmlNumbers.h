#pragma once

#include <pugixml.hpp>
#include <string_view>

#include "platform/core/Value.h"

namespace game {

// How numbers of a keyframe library description are read: every length is multiplied by
// the scale multiplier m as it is read.
class KeyframeXmlNumbers {
public:
    // The attribute as a number; a missing one is not-a-number.
    static double number(const pugi::xml_node& xml, const char* attribute);
    // The attribute times m (a real number).
    static double scaled(const pugi::xml_node& xml, const char* attribute, double m);
    // The attribute times m, cut to an integer (not-a-number gives 0).
    static int scaledInt(const pugi::xml_node& xml, const char* attribute, double m);
    // A "property" value: a text that starts with a number other than zero is that
    // number times m, or not-a-number when anything but white space follows the number;
    // any other text (one that reads as zero included) stays the text.
    static platform::core::Value propertyValue(std::string_view text, double m);
};

}  // namespace game
