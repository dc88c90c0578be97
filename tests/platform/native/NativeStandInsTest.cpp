#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/Clock.h"
#include "platform/native/AppEventsSdk.h"
#include "platform/native/EventJournal.h"
#include "platform/native/GamesServicesSdk.h"
#include "platform/native/OfferWallSdk.h"
#include "platform/native/ProcessRestarter.h"
#include "platform/runtime/EventLoop.h"
#include "support/TempDir.h"

using namespace platform;

TEST(ProcessRestarter, ReExecutesAfterItsHooksAndRefusesWhenDisabled) {
    testsupport::TempDir dir;
    const std::string marker = (dir / "flushed").string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        native::ProcessRestarter restarter("/bin/sh", {"sh", "-c", "exit 7"}, true);
        restarter.addBeforeRestart([&] { std::ofstream(marker) << "yes"; });
        try {
            restarter.restart();
        } catch (...) {
        }
        _exit(1);  // only reached when the exec failed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_TRUE(std::ifstream(marker).good());

    native::ProcessRestarter disabled("/bin/sh", {"sh"}, false);
    EXPECT_FALSE(disabled.canRestart());
    EXPECT_THROW(disabled.restart(), std::runtime_error);
}

TEST(GamesServicesSdk, AnswersOnALaterTurnWithItsConfiguredAnswer) {
    core::VirtualClock clock;
    runtime::EventLoop loop(clock);
    native::EventJournal journal(clock, "");
    for (const bool answer : {true, false}) {
        native::GamesServicesSdk sdk(loop, journal, answer);
        std::optional<bool> got;
        sdk.init([&](bool ok) { got = ok; });
        EXPECT_FALSE(got.has_value()) << "the answer must not come inside init";
        loop.turn();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, answer);
        EXPECT_EQ(sdk.initialised(), answer);
    }
}

TEST(EventJournal, AppendsOneEscapedJsonObjectALineAndKeepsSecretsOut) {
    testsupport::TempDir dir;
    core::VirtualClock clock(1000);
    native::EventJournal journal(clock, (dir / "events.jsonl").string());
    native::AppEventsSdk appEvents(journal);
    native::OfferWallSdk offerWall(journal);
    appEvents.init("app \"1\"\n");
    offerWall.connect("secret-key", false);
    std::ifstream in(dir / "events.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "{\"time\":1000,\"sdk\":\"app-events\",\"event\":\"init\",\"appId\":\"app \\\"1\\\"\\n\"}\n"
              "{\"time\":1000,\"sdk\":\"offer-wall\",\"event\":\"connect\",\"logging\":\"false\"}\n");
    EXPECT_TRUE(appEvents.initialised());
    EXPECT_TRUE(offerWall.connected());
}
