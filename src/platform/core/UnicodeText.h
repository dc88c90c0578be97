#pragma once

#include <string>
#include <string_view>

namespace platform::core {

// Turns the bytes of a text file into UTF-8. A leading byte order mark names the
// encoding (UTF-8, UTF-16 little or big endian) and is dropped; without one the
// bytes are UTF-8. Malformed sequences, lone surrogates and a dangling odd byte
// become U+FFFD, so a damaged file still reads as text instead of failing.
class UnicodeText {
public:
    static std::string decode(std::string_view bytes);
    // The text `decode` would give, as a view into `bytes` when no copy is needed (sound
    // UTF-8, without a mark or after a UTF-8 one); else the decoded text is put in
    // `decoded` and viewed there.
    static std::string_view view(std::string_view bytes, std::string& decoded);

    // Appends the UTF-8 form of one code point (U+FFFD for an invalid one).
    static void appendUtf8(std::string& out, char32_t codePoint);
};

}  // namespace platform::core
