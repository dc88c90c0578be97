/*
 * Exercises the native-side services without real SDKs or real time. A ProcessRestarter is run in
 * a forked child, and the SDK classes run on a VirtualClock and an EventLoop that the tests move
 * by hand. Answers arrive through callbacks on a later turn of the loop, so a test first advances
 * the clock and then calls turn. The SDKs record what they do in an EventJournal, whose lines are
 * checked as well.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/native/AppEventsSdk.h"
#include "platform/native/EventJournal.h"
#include "platform/native/GamesServicesSdk.h"
#include "platform/native/OfferWallSdk.h"
#include "platform/native/ProcessRestarter.h"
#include "platform/native/RewardedVideoPlacement.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LaunchParameters.h"
#include "support/TempDir.h"

using namespace platform;

TEST(ProcessRestarter, ReExecutesAfterItsHooksAndRefusesWhenDisabled) {
    testsupport::TempDir dir;
    const std::string marker = (dir / "flushed").string();
    // A successful restart replaces the whole process, so it happens in a child and the test
    // program lives on to inspect the result.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Status 7 differs from the 1 used below for a failed exec, so seeing it proves that the
        // new program ran.
        native::ProcessRestarter restarter("/bin/sh", {"sh", "-c", "exit 7"}, true);
        // The temporary stream is closed at the end of the statement, which writes the file out.
        // An exec runs no destructors, so anything still buffered then would be lost.
        restarter.addBeforeRestart([&] { std::ofstream(marker) << "yes"; });
        // Nothing may escape from here, or the child would carry on as a second copy of the test
        // program.
        try {
            restarter.restart();
        } catch (...) {
        }
        // Unlike exit, this skips the exit handlers and the buffered output the child inherited
        // from its parent.
        _exit(1);  // only reached when the exec failed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status is meaningful only when the child ended normally, so this is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_TRUE(std::ifstream(marker).good());

    native::ProcessRestarter disabled("/bin/sh", {"sh"}, false);
    EXPECT_FALSE(disabled.canRestart());
    // Runs in the test process itself, so the refusal has to come before any exec.
    EXPECT_THROW(disabled.restart(), std::runtime_error);
}

TEST(GamesServicesSdk, AnswersOnALaterTurnWithItsConfiguredAnswer) {
    core::VirtualClock clock;
    runtime::EventLoop loop(clock);
    native::EventJournal journal(clock, "");
    for (const bool answer : {true, false}) {
        native::GamesServicesSdk sdk(loop, journal, answer);
        // Empty means no answer yet, which a plain bool could not tell from the answer false.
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
    // The quote and the line feed are there to be escaped: written raw, they would end the string
    // early or split the record over two lines.
    appEvents.init("app \"1\"\n");
    offerWall.connect("secret-key", false);
    // The journal is still open here, so each record must have reached the file when it was
    // written and not when the journal closes.
    std::ifstream in(dir / "events.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    // The key passed to connect does not appear; of its arguments only the logging flag is
    // recorded.
    EXPECT_EQ(text.str(),
              "{\"time\":1000,\"sdk\":\"app-events\",\"event\":\"init\",\"appId\":\"app \\\"1\\\"\\n\"}\n"
              "{\"time\":1000,\"sdk\":\"offer-wall\",\"event\":\"connect\",\"logging\":\"false\"}\n");
    EXPECT_TRUE(appEvents.initialised());
    EXPECT_TRUE(offerWall.connected());
}

// The sandbox video of a placement: loaded a second after the request when the SDK is
// connected, played for three seconds once shown, then dismissed; unconnected, the
// request fails on the next turn. Dropping the placement silences what is under way.
TEST(RewardedVideoPlacement, LoadsPlaysAndDismissesOnlyWhenConnected) {
    core::VirtualClock clock;
    runtime::EventLoop loop(clock);
    native::EventJournal journal(clock, "");
    native::OfferWallSdk sdk(journal);
    std::vector<std::string> heard;
    const native::RewardedVideoPlacement::Listener listener{
        [&] { heard.push_back("ready"); }, [&] { heard.push_back("dismissed"); },
        [&](const std::string& why) { heard.push_back("failed: " + why); }};
    // Moving the clock alone calls nobody; callbacks that have become due run in the turn after
    // it.
    const auto run = [&](double ms) {
        clock.advance(static_cast<int64_t>(ms));
        loop.turn();
    };

    native::RewardedVideoPlacement refused(sdk, loop, "extra_time", listener);
    refused.requestContent();
    // No time passes: the failure only needs a turn of the loop, unlike a load.
    run(0);
    EXPECT_EQ(heard, std::vector<std::string>{"failed: the offer wall is not connected"});
    EXPECT_FALSE(refused.contentReady());

    heard.clear();
    sdk.connect("key", false);
    native::RewardedVideoPlacement placement(sdk, loop, "extra_time", listener);
    // Nothing is loaded yet, so this has no effect and leaves no "video-shown" in the journal.
    placement.showContent();
    placement.requestContent();
    // A second request during a load is ignored, which gives one "ready" and one "video-request"
    // for the two calls.
    placement.requestContent();
    // Stops one millisecond short of the load time, and the next run supplies it, which pins the
    // moment at which "ready" arrives.
    run(native::RewardedVideoPlacement::LOAD_MS - 1);
    EXPECT_TRUE(heard.empty());
    run(1);
    EXPECT_EQ(heard, std::vector<std::string>{"ready"});
    EXPECT_TRUE(placement.contentAvailable());
    placement.showContent();
    // While the video plays it still counts as ready but is no longer available to be shown again.
    // Once dismissed it is neither.
    EXPECT_TRUE(placement.contentReady());
    EXPECT_FALSE(placement.contentAvailable());
    run(native::RewardedVideoPlacement::PLAY_MS);
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "dismissed"}));
    EXPECT_FALSE(placement.contentReady()) << "a watched video is gone; the next needs a request";

    heard.clear();
    {
        native::RewardedVideoPlacement dropped(sdk, loop, "extra_time", listener);
        // The placement is destroyed with its load still pending. Running past the load time shows
        // that the listener is not called afterwards.
        dropped.requestContent();
    }
    run(native::RewardedVideoPlacement::LOAD_MS);
    EXPECT_TRUE(heard.empty());
    std::vector<std::string> events;
    const std::string mark = "\"event\":\"";
    for (const std::string& line : journal.lines()) {
        // Finds where the event name starts. In a line with "event":"video-ready" that is the v,
        // and the name runs up to the next quote. Other events, such as the connect, are skipped.
        const size_t at = line.find(mark) + mark.size();
        if (line.compare(at, 6, "video-") == 0) events.push_back(line.substr(at, line.find('"', at) - at));
    }
    // The refused placement gives a request and a failure, the second its full run of four, and
    // the dropped one only its request.
    EXPECT_EQ(events,
              (std::vector<std::string>{"video-request", "video-failed", "video-request", "video-ready",
                                        "video-shown", "video-dismissed", "video-request"}));
}

// `--env offer_wall_answer=fail`: a connected offer wall fails every content request, for
// the error roads; any other value is warned about and videos load.
TEST(RewardedVideoPlacement, TheFailAnswerFailsEveryRequestOfAConnectedOfferWall) {
    struct Case {
        const char* answer;
        bool fails;
    };
    // The match is exact and respects case: "fail" turns failures on, "FAIL" does not.
    for (const Case& c : {Case{"fail", true}, Case{"FAIL", false}, Case{"", false}}) {
        SCOPED_TRACE(c.answer);
        runtime::LaunchParameters::set({{"offer_wall_answer", c.answer}});
        const native::OfferWallSdk::Settings settings =
            native::OfferWallSdk::Settings::fromLaunchParameters();
        // Launch parameters are global, so they are cleared as soon as the settings have been read
        // and do not reach later tests.
        runtime::LaunchParameters::set({});
        EXPECT_EQ(settings.failRequests, c.fails);

        core::VirtualClock clock;
        runtime::EventLoop loop(clock);
        native::EventJournal journal(clock, "");
        native::OfferWallSdk sdk(journal, settings);
        sdk.connect("key", false);
        EXPECT_TRUE(sdk.connected()) << "the connection itself succeeds";
        std::vector<std::string> heard;
        native::RewardedVideoPlacement placement(
            sdk, loop, "energy_recovery_Lumbrix",
            {[&] { heard.push_back("ready"); }, [&] { heard.push_back("dismissed"); },
             [&](const std::string& why) { heard.push_back("failed: " + why); }});
        placement.requestContent();
        // Waits the full load time in either case, so the single entry in heard also shows that
        // the other outcome did not come as well.
        clock.advance(static_cast<int64_t>(native::RewardedVideoPlacement::LOAD_MS));
        loop.turn();
        EXPECT_EQ(heard, std::vector<std::string>{c.fails ? "failed: the offer wall has no video to offer"
                                                          : "ready"});
        EXPECT_EQ(placement.contentReady(), !c.fails);
    }
}
