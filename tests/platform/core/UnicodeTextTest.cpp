#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/UnicodeText.h"

using platform::core::UnicodeText;

TEST(UnicodeText, ByteOrderMarkNamesTheEncoding) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"plain UTF-8", "a\xC3\xA9", "a\xC3\xA9"},
        {"UTF-8 with mark",
         "\xEF\xBB\xBF"
         "ab",
         "ab"},
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\x3F\x04",
                     6),
         "a\xD0\xBF"},
        {"UTF-16 BE", std::string("\xFE\xFF\0a\x04\x3F", 6), "a\xD0\xBF"},
        {"UTF-16 LE surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UnicodeText::decode(c.bytes), c.text) << c.name;
}

TEST(UnicodeText, DamagedBytesBecomeReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"cut UTF-8 sequence", "a\xC3", "a" + r},
        {"stray continuation byte", "\x80z", r + "z"},
        {"overlong slash", "\xC0\xAFz", r + "z"},
        {"encoded surrogate", "\xED\xA0\x80z", r + "z"},
        {"UTF-16 lone high surrogate",
         std::string("\xFF\xFE\x3D\xD8"
                     "a\0",
                     6),
         r + "a"},
        {"UTF-16 lone low surrogate", std::string("\xFF\xFE\x00\xDC", 4), r},
        {"UTF-16 odd trailing byte",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         "a" + r},
    };
    for (const auto& c : cases) EXPECT_EQ(UnicodeText::decode(c.bytes), c.text) << c.name;
}

// The view gives what decoding gives; sound UTF-8 is viewed where it lies.
TEST(UnicodeText, ViewCopiesOnlyWhatMustBeDecoded) {
    struct Case {
        const char* name;
        std::string bytes;
        bool inPlace;
    };
    const Case cases[] = {
        {"plain UTF-8", "a\xC3\xA9", true},
        {"UTF-8 with mark", "\xEF\xBB\xBF{}", true},
        {"mark twice", "\xEF\xBB\xBF\xEF\xBB\xBF{}", true},
        {"empty", "", true},
        {"damaged UTF-8", "a\xC3", false},
        {"damaged after a mark", "\xEF\xBB\xBF\x80z", false},
        {"UTF-16 LE", std::string("\xFF\xFE{\0}\0", 6), false},
        {"UTF-16 BE", std::string("\xFE\xFF\0{\0}", 6), false},
    };
    for (const auto& c : cases) {
        std::string decoded;
        const std::string_view text = UnicodeText::view(c.bytes, decoded);
        EXPECT_EQ(text, UnicodeText::decode(c.bytes)) << c.name;
        const bool inBytes = text.data() >= c.bytes.data() && text.data() <= c.bytes.data() + c.bytes.size();
        EXPECT_EQ(inBytes && decoded.empty(), c.inPlace) << c.name;
    }
}
