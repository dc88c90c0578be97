/*
 * Compares and prints screen data, the object taking precedence over the plain value.
 */
#include "game/model/screens/ScreenData.h"

namespace game {

bool ScreenData::equals(const ScreenData& other) const {
    // One object is enough to decide: an object never equals a plain value.
    if (_object || other._object) return _object == other._object;
    if (isNone() || other.isNone()) return isNone() == other.isNone();
    return platform::core::Value::looseEquals(_value, other._value);
}

std::string ScreenData::toString() const {
    if (_object) return "[object " + *_typeName + "]";
    if (_value.isNullish()) return "null";
    return _value.toText();
}

}  // namespace game
