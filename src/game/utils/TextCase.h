#pragma once

#include <string>
#include <string_view>

namespace game {

// Upper case of UTF-8 texts by the one-to-one rules of the alphabets the game's texts are
// written in: Latin (with Latin-1 and Latin Extended-A), Greek and Cyrillic. Every other
// character, and every invalid byte, is kept as it is.
class TextCase {
public:
    static char32_t toUpperCase(char32_t codePoint);
    static std::string toUpperCase(std::string_view text);
};

}  // namespace game
