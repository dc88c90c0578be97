#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

using namespace platform::core;

TEST(LogRedact, MasksSecretValuesInQueriesJsonAndHeaders) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"GET /api/a?auth_key=abc123&x=1", "GET /api/a?auth_key=***&x=1"},
        {R"({"access_token":"t0k","id":5})", R"({"access_token":"***","id":5})"},
        {"X-Authorization: Bearer zz\nHost: a", "X-Authorization: ***\nHost: a"},
        {"sign=ff00 design=keep", "sign=*** design=keep"},
        {"no secrets here: sign", "no secrets here: sign"},
        {"SYNCHRONIZATION_TOKEN = q", "SYNCHRONIZATION_TOKEN = ***"},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::redact(c.in), c.out) << c.in;
}

TEST(Log, SinkReceivesRedactedLinesAtOrAboveTheLevel) {
    std::vector<std::string> lines;
    Log::setSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    Log::setLevel(LogLevel::Info);
    Log::debug("hidden");
    Log::info("access_token=secret");
    Log::setSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "access_token=***");
}

TEST(Error, CarriesMessageAndStackTrace) {
    try {
        throw Error("broken");
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "broken");
        EXPECT_FALSE(e.stackTrace().empty());
    }
    try {
        throw MessageError("Room is locked");
    } catch (const Error&) {
        FAIL() << "a plain message is not of the error kind";
    } catch (const MessageError& e) {
        EXPECT_EQ(e.message(), "Room is locked");
    }
}
