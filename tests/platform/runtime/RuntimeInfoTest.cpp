#include <gtest/gtest.h>

#include "platform/runtime/RuntimeInfo.h"

using platform::runtime::RuntimeInfo;

TEST(RuntimeInfo, LanguageComesFromTheLocaleName) {
    struct Case { const char* locale; const char* code; };
    const Case cases[] = {{"de_DE.UTF-8", "de"}, {"ru_RU", "ru"}, {"fr", "fr"}, {"C", "en"},
                          {"POSIX", "en"},       {"C.UTF-8", "en"}, {"", "en"}, {"en_GB@euro", "en"}};
    for (const auto& c : cases) EXPECT_EQ(RuntimeInfo::languageFromLocale(c.locale), c.code) << c.locale;
}

TEST(RuntimeInfo, ReportsAnAndroidRuntimeByDefault) {
    EXPECT_NE(RuntimeInfo::instance().versionText().find("AND"), std::string::npos);
}
