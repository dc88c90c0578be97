#pragma once

#include "game/model/binding/PropertyConverter.h"

namespace game {

// Gives its argument unchanged: the converter wherever none is given.
class ObjectPropertyConverter : public PropertyConverter {
public:
    Value convert(const Value& value) const override { return value; }
};

}  // namespace game
