/*
 * Checks how RuntimeInfo derives a language code from locale names and environment variables, what
 * its version text contains and how it reports free space. The language tests walk tables of
 * inputs and print the failing one. Free space is asked of the shared instance, so the test that
 * overrides it also takes the override away.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/runtime/RuntimeInfo.h"

using platform::runtime::RuntimeInfo;

TEST(RuntimeInfo, LanguageComesFromTheLocaleName) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // The code is the part before the underscore. Names without a language ("C", "POSIX", empty)
    // fall back to "en", also with a charset suffix.
    const Case cases[] = {{"de_DE.UTF-8", "de"}, {"ru_RU", "ru"},   {"fr", "fr"}, {"C", "en"},
                          {"POSIX", "en"},       {"C.UTF-8", "en"}, {"", "en"},   {"en_GB@euro", "en"}};
    for (const auto& c : cases) EXPECT_EQ(RuntimeInfo::languageFromLocale(c.locale), c.code) << c.locale;
}

TEST(RuntimeInfo, ReportsAnAndroidRuntimeByDefault) {
    EXPECT_NE(RuntimeInfo::instance().versionText().find("AND"), std::string::npos);
}

TEST(RuntimeInfo, LanguageComesFromTheFirstLocaleVariableSet) {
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
        // An empty variable counts as unset. Each case overwrites all three, so no value leaks in
        // from the case before.
        setenv("LC_ALL", c.all, 1);
        setenv("LC_MESSAGES", c.messages, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(RuntimeInfo::languageFromEnvironment(), c.code)
            << c.all << "|" << c.messages << "|" << c.lang;
    }
}

TEST(RuntimeInfo, FreeSpaceAsksTheVolumeOfTheNearestExistingFolderUnlessATestSetIt) {
    RuntimeInfo& info = RuntimeInfo::instance();
    const auto temp = std::filesystem::temp_directory_path();
    const uint64_t volume = info.freeSpace(temp);
    EXPECT_GT(volume, 0u);
    EXPECT_NE(volume, RuntimeInfo::UNKNOWN_FREE_SPACE);
    // A storage folder not made yet: its parent's volume.
    EXPECT_NE(info.freeSpace(temp / "not-made-yet" / "storage"), RuntimeInfo::UNKNOWN_FREE_SPACE);

    info.setFreeSpace(13000000);
    EXPECT_EQ(info.freeSpace(temp), 13000000u);
    // An empty optional removes the override, and the real volume is asked again.
    info.setFreeSpace(std::nullopt);
    EXPECT_NE(info.freeSpace(temp), 13000000u);
}
