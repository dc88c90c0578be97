/*
 * Checks that the language is the lower-case code from the first non-empty variable of LC_ALL,
 * LC_MESSAGES and LANG, with "en" for C, POSIX or nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/runtime/Capabilities.h"

using platform::runtime::Capabilities;

TEST(Capabilities, LanguageComesFromTheFirstLocaleVariableSet) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* code;
    };
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", "de"}, {"fr_FR", "", "de_DE", "fr"}, {"", "RU_ru", "en_US", "ru"},
        {"", "", "C.UTF-8", "en"},     {"", "", "POSIX", "en"},      {"", "", "", "en"},
        {"", "", "es", "es"},
    };
    for (const auto& c : cases) {
        // All three are overwritten in each round, so no value from the round before shows
        // through.
        setenv("LC_ALL", c.all, 1);
        setenv("LC_MESSAGES", c.messages, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(Capabilities::language(), c.code) << c.all << "|" << c.messages << "|" << c.lang;
    }
}
