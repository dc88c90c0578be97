#pragma once

#include <string>
#include <vector>

namespace game {

// Names that project files write in one text, separated by blanks.
class AssetTextLists {
public:
    // A text split at every single blank: "a  b" gives a, "" and b; "" gives one "".
    static std::vector<std::string> splitAtBlanks(const std::string& text);
};

}  // namespace game
