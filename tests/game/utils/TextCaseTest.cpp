/*
 * Runs TextCase over Latin, Cyrillic and Greek samples in both directions. Characters without a
 * counterpart, and bytes that are not valid UTF-8, must come through unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/utils/TextCase.h"

using game::TextCase;

TEST(TextCase, UpperCaseByTheRulesOfEachAlphabet) {
    // The literals with hex escapes are split because a following "a" or "b" is itself a hex digit
    // and would be read as part of the escape.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"old TV set", "OLD TV SET"},
        {"café à l'œil ÿ", "CAFÉ À L'ŒIL Ÿ"},
        {"÷ ß", "÷ ß"},              // no capital of their own
        {"ğüşıöç ĺž", "ĞÜŞIÖÇ ĹŽ"},  // Latin Extended-A, with the dotless i
        {"ключ ёжик ґ", "КЛЮЧ ЁЖИК Ґ"},
        {"άλφα ωμέγας", "ΆΛΦΑ ΩΜΈΓΑΣ"},
        {"\xC2\xAD"
         "a",
         "\xC2\xAD"
         "A"},  // the hidden letter stays
        {"a\xFF"
         "b",
         "A\xFF"
         "B"},  // an invalid byte is kept as it is
    };
    for (const auto& [text, upper] : cases) EXPECT_EQ(TextCase::toUpperCase(text), upper) << text;
}

TEST(TextCase, LowerCaseUndoesTheUpperCase) {
    // The two directions are not exact inverses: "İ" lowers to a plain "i", whereas "ı" is the
    // letter that rises to "I" above.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"OLD TV Set", "old tv set"},
        {"CAFÉ À L'ŒIL Ÿ", "café à l'œil ÿ"},
        {"× ÷", "× ÷"},
        {"ĞÜŞİÖÇ ĹŽ", "ğüşiöç ĺž"},
        {"КЛЮЧ ЁЖИК Ґ", "ключ ёжик ґ"},
        {"ΆΛΦΑ ΩΜΈΓΑ", "άλφα ωμέγα"},
        {"A\xFF"
         "B",
         "a\xFF"
         "b"},
    };
    for (const auto& [text, lower] : cases) EXPECT_EQ(TextCase::toLowerCase(text), lower) << text;
}
