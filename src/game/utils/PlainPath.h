#pragma once

#include <string_view>

namespace game {

// Paths that downloaded content names and the game fetches and stores under: relative,
// of segments made of letters, digits and "._~+-" only, none of them empty or all dots.
// Nothing in such a path can be read as a query, a fragment, a drive, an escape or a
// step out of its folder, so it is fetched and stored under the same name.
class PlainPath {
public:
    static bool isPlainSegment(std::string_view segment);
    // Every "/"-separated segment plain; an empty path is not.
    static bool isPlainRelative(std::string_view path);
};

}  // namespace game
