#pragma once

#include <vector>

#include "platform/core/Value.h"

namespace game {

class VectorUtil {
public:
    // A new list value with the elements of a typed vector, in order.
    template <class T>
    static platform::core::Value toArray(const std::vector<T>& targetVector) {
        platform::core::Value::List items;
        items.reserve(targetVector.size());
        for (const auto& element : targetVector) items.emplace_back(element);
        return platform::core::Value::list(std::move(items));
    }
};

}  // namespace game
