#pragma once

#include <string>
#include <string_view>

namespace game {

// Upper and lower case of UTF-8 texts by the one-to-one rules of the alphabets the game's texts are
// written in: Latin (with Latin-1 and Latin Extended-A), Greek and Cyrillic. Every other
// character, and every invalid byte, is kept as it is.
class TextCase {
public:
    static char32_t toUpperCase(char32_t codePoint);
    static std::string toUpperCase(std::string_view text);
    static char32_t toLowerCase(char32_t codePoint);
    static std::string toLowerCase(std::string_view text);

private:
    static std::string map(std::string_view text, char32_t (*convert)(char32_t));
};

}  // namespace game
