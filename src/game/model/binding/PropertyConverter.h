#pragma once

#include "platform/core/Value.h"

namespace game {

// Turns a model's value into the value a view shows.
class PropertyConverter {
public:
    using Value = platform::core::Value;

    virtual ~PropertyConverter() = default;
    virtual Value convert(const Value& value) const = 0;
};

}  // namespace game
