#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::core {

// Texts are UTF-8 inside the program, but lengths, positions and the order of texts
// are those of UTF-16 code units, as the game's data and layouts were made with.
// Invalid UTF-8 bytes count as one replacement character each.
class Utf16 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // The code point that starts at byte `pos`, and its length in bytes.
    static char32_t decode(std::string_view text, std::size_t pos, std::size_t& byteLength);
    static std::size_t unitsOf(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }
    // Length in UTF-16 code units.
    static std::size_t length(std::string_view text);
    // The byte offset of a UTF-16 unit index, moved back to the start of a code point
    // that the index would split; the text's size when the index is past its end.
    static std::size_t byteOffset(std::string_view text, std::size_t units);
    // -1, 0 or 1 in UTF-16 code-unit order (which differs from code-point order for
    // characters above U+FFFF against U+E000..U+FFFF).
    static int compare(std::string_view a, std::string_view b);
    static void append(std::string& out, char32_t codePoint);
    // The text with every invalid byte replaced by U+FFFD.
    static std::string sanitize(std::string_view text);
};

}  // namespace platform::core
