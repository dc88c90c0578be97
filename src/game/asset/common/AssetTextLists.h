#pragma once

#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace game {

// The two shapes in which project files write lists of names.
class AssetTextLists {
public:
    // The texts of a read list; an element that is null (no name) is left out.
    static std::vector<std::string> texts(const std::vector<platform::core::Value>& values);
    // A text split at every single blank: "a  b" gives a, "" and b; "" gives one "".
    static std::vector<std::string> splitAtBlanks(const std::string& text);
};

}  // namespace game
