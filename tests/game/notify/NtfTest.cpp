/*
 * Checks what a dispatch does when a listener or a command throws. An Error ends that dispatch, is
 * logged with its stack trace and stays hidden from the sender, while a MessageError reaches the
 * sender. Listeners and commands leave their marks in one shared list and the fixture collects the
 * log lines, so a test can compare who ran with what was traced.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/notify/Ntf.h"
#include "game/notify/NtfTesting.h"
#include "game/utils/extensions/ApplicationMVCSBundle.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/mvc/Context.h"

using platform::core::Error;
using platform::core::Log;
using platform::core::LogLevel;
using platform::core::MessageError;
using ::testing::HasSubstr;

namespace {

// Global because commands are mapped by type and a test has no object of theirs to hand a list to.
// It outlives each test, so SetUp clears it.
std::vector<std::string> g_calls;

// Captures the debug log for one test.
struct NtfFixture : ::testing::Test {
    std::vector<std::string> lines;
    // Read while the fixture is constructed, before SetUp changes the level, so TearDown can put
    // the old one back.
    LogLevel savedLevel = Log::level();
    void SetUp() override {
        g_calls.clear();
        Log::setLevel(LogLevel::Debug);
        Log::setSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture and must go before the fixture does, or a later
        // log line would write to a destroyed vector.
        Log::setSink({});
        Log::setLevel(savedLevel);
    }
};

struct ShowText {
    void execute(const std::string& text) { g_calls.push_back("command " + text); }
};
struct FailingCommand {
    // The text picks the kind of failure: "error" throws the one that is trapped, anything else
    // the one that reaches the sender.
    void execute(const std::string& text) {
        if (text == "error") throw Error("command failed");
        throw MessageError("Room is locked");
    }
};

}  // namespace

TEST_F(NtfFixture, KnowsItsQualifiedClassName) {
    EXPECT_EQ(game::NtfTesting::className(), "game::NtfTesting");
}

TEST_F(NtfFixture, NoListenersDispatchesWithoutEffect) {
    game::NtfTesting ntf;
    EXPECT_NO_THROW(ntf.dispatch("quiet"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(NtfFixture, AnErrorStopsTheDispatchAndIsTracedWhileTheSenderGoesOn) {
    game::NtfTesting ntf;
    ntf.add([](const std::string& text) { g_calls.push_back("first " + text); });
    ntf.add([](const std::string&) { throw Error("listener failed"); });
    ntf.add([](const std::string& text) { g_calls.push_back("third " + text); });
    EXPECT_NO_THROW(ntf.dispatch("x"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first x"}));
    // Name, message and stack trace all come in a single log entry.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("game::NtfTesting"));
    EXPECT_THAT(lines[0], HasSubstr("listener failed"));
    EXPECT_THAT(lines[0], HasSubstr("    at "));  // the stack trace
    // The notification still works.
    ntf.dispatch("y");
    // The second listener throws again, so "first y" is the last mark: the failure removed no
    // listener.
    EXPECT_EQ(g_calls.back(), "first y");
}

TEST_F(NtfFixture, APlainMessageReachesTheSender) {
    game::NtfTesting ntf;
    ntf.add([](const std::string&) { throw MessageError("Room is locked"); });
    try {
        ntf.dispatch("x");
        FAIL() << "not raised";
    } catch (const MessageError& e) {
        EXPECT_EQ(e.message(), "Room is locked");
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(NtfFixture, CommandsRunInsideTheDispatchAndTheirFailuresFollowTheSameRules) {
    platform::mvc::Context context;
    context.install<game::ApplicationMVCSBundle>();
    // Mapped first, so it leaves its mark before FailingCommand throws.
    context.commandMap().mapOnce<game::NtfTesting, ShowText>();
    context.commandMap().map<game::NtfTesting, FailingCommand>();
    context.initialize();
    const auto ntf = context.injector().getInstance<game::NtfTesting>();
    ntf->add([](const std::string&) { g_calls.push_back("listener"); });

    EXPECT_NO_THROW(ntf->dispatch("error"));  // once-command, then the trapped failure
    // The listener was added after the commands were mapped and is never reached, as the failure
    // ends the dispatch before it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"command error"}));
    EXPECT_THROW(ntf->dispatch("message"), MessageError);
    // The once-command is used up by its first run, even though that dispatch failed after it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"command error"}));  // the once-command is gone
    // Looks for one matching line among possibly several, since the context may log at debug level
    // too.
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("command failed")));
}
