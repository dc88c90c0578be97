#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/view/room/stack/MixedWords.h"
#include "platform/core/Random.h"

using game::MixedWords;

TEST(MixedWords, ShortWordsComeFirstReversedAndLongWordsAreRearrangedInPlace) {
    // Words of three characters have exactly one other arrangement, so these are fixed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"old TV set", "VT dol tse"},
        {"a big red key", "a gbi dre yke"},
        {"ab", "ba"},
        {"   ", ""},
        {"", ""},
        {"  key  ", "yke"},
        {"I am on it", "ti no ma I"},
        {"a  b", "b  a"},  // the empty word between two blanks goes to the front too
        {"ключ", "ючкл"},  // two two-letter pieces: the one other order
    };
    platform::core::Random random(9);
    for (const auto& [title, mixed] : cases)
        for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(MixedWords::mix(title, random), mixed) << title;
}

TEST(MixedWords, AWordWithNoOtherArrangementShowsUnchangedAndOthersAlwaysChange) {
    platform::core::Random random(4);
    for (const char* word : {"aaa", "abab", "aaaa", "zz"})
        EXPECT_EQ(MixedWords::mix(word, random), word) << word;
    // "abcab" is made of "ab", "ca", "b": most orders differ, and a mixed word always does.
    for (const char* word : {"abcab", "aab", "ababa", "lantern", "abcdef"})
        for (int draw = 0; draw < 50; ++draw) EXPECT_NE(MixedWords::mixWord(word, random), word) << word;
}

TEST(MixedWords, LongerWordsTakeDifferentArrangementsOnDifferentDraws) {
    platform::core::Random random(2);
    std::set<std::string> seen;
    for (int draw = 0; draw < 40; ++draw) seen.insert(MixedWords::mix("lantern", random));
    // "la", "nt", "er", "n": every arrangement keeps the pieces whole.
    EXPECT_GT(seen.size(), 3u);
    for (const std::string& text : seen) {
        EXPECT_EQ(text.size(), 7u);
        for (const char* piece : {"la", "nt", "er"}) EXPECT_NE(text.find(piece), std::string::npos) << text;
    }
}
