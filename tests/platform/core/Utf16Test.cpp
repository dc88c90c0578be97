#include <gtest/gtest.h>

#include "platform/core/Utf16.h"

using platform::core::Utf16;

TEST(Utf16, CountsCodeUnitsAndNeverSplitsACodePoint) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z";  // a é 😀 z
    EXPECT_EQ(Utf16::length(text), 5u);
    EXPECT_EQ(Utf16::byteOffset(text, 2), 3u);
    EXPECT_EQ(Utf16::byteOffset(text, 3), 3u);  // inside the surrogate pair: back to its start
    EXPECT_EQ(Utf16::byteOffset(text, 4), 7u);
    EXPECT_EQ(Utf16::byteOffset(text, 99), text.size());
    // A bad byte or a sequence cut short counts as one replacement character.
    EXPECT_EQ(Utf16::length("\xFF\xC3"), 2u);
    EXPECT_EQ(Utf16::sanitize("a\xFF\xE2\x82"), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf16, ComparesInCodeUnitOrder) {
    EXPECT_LT(Utf16::compare("abc", "abd"), 0);
    EXPECT_GT(Utf16::compare("abc", "ab"), 0);
    EXPECT_EQ(Utf16::compare("\xC3\xA9", "\xC3\xA9"), 0);
    EXPECT_LT(Utf16::compare("\xF0\x9F\x98\x80", "\xEF\xBC\x81"), 0);  // U+1F600 < U+FF01 in UTF-16
    EXPECT_LT(Utf16::compare("\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81"), 0);
}
