/*
 * Converts description attributes and property texts to numbers, applying the scale multiplier m.
 */
#include "game/model/assets/keyframeData/KeyframeXmlNumbers.h"

#include <cmath>
#include <limits>

namespace game {

using platform::core::Value;

double KeyframeXmlNumbers::number(const pugi::xml_node& xml, const char* attribute) {
    const pugi::xml_attribute found = xml.attribute(attribute);
    // A missing attribute becomes NaN rather than zero, and NaN stays NaN when scaled.
    if (!found) return std::numeric_limits<double>::quiet_NaN();
    return Value::textToNumber(found.value());
}

double KeyframeXmlNumbers::scaled(const pugi::xml_node& xml, const char* attribute, double m) {
    return number(xml, attribute) * m;
}

int KeyframeXmlNumbers::scaledInt(const pugi::xml_node& xml, const char* attribute, double m) {
    return Value::toInt32(scaled(xml, attribute, m));
}

Value KeyframeXmlNumbers::propertyValue(std::string_view text, double m) {
    const double leading = Value::leadingNumber(text);
    // Text without a leading number, and text whose leading number is zero, is kept as a string
    // and not scaled. With m 2, "12" becomes the number 24, while "0" stays the text "0".
    if (std::isnan(leading) || leading == 0) return Value(std::string(text));
    return Value(Value::textToNumber(text) * m);
}

}  // namespace game
