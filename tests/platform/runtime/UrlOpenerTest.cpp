/*
 * Checks which addresses UrlOpener accepts and that a headless opener logs and remembers the
 * accepted one. A log sink collects the lines while the addresses are tried.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/runtime/UrlOpener.h"

using platform::runtime::UrlOpener;

// Headless the opener only logs; an address that is not a web page is refused in both.
TEST(UrlOpener, OpensOnlyWebAddressesAndLogsThemHeadless) {
    std::vector<std::string> lines;
    platform::core::Log::setSink(
        [&](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });
    UrlOpener opener(false);
    EXPECT_TRUE(opener.open("https://example.org/store?id=1"));
    // The last two start with a web scheme but hold a space or a line break, so checking the
    // scheme alone would not refuse them.
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "http://a b", "http://x\n--flag"}) {
        EXPECT_FALSE(opener.open(refused)) << refused;
        EXPECT_FALSE(UrlOpener(true).open(refused)) << refused;
    }
    // The sink refers to the local vector, so it is taken out before the test ends.
    platform::core::Log::setSink({});
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://example.org/store?id=1"});
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("url: open https://example.org/store?id=1"), std::string::npos)
        << lines.front();
    EXPECT_TRUE(UrlOpener::isWebAddress("HTTP://EXAMPLE.ORG"));
}
