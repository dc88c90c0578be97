/*
 * Drives the internet monitor against a loopback server on a virtual clock and looks at both ends:
 * what the callbacks heard and which requests the server recorded. The tests register callbacks
 * with `check` and then turn the event loop until the answers are in. Faults on the server's
 * health path play the sick or silent server, and moving the clock by hand makes a time-out pass
 * without a real wait.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "devserver/DevServer.h"
#include "game/APIDataBase/InternetMonitor.h"
#include "platform/core/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/WebClient.h"
#include "support/TurnUntil.h"

using namespace platform;

namespace {

// The order of the members matters: the loop refers to the clock, the client to the loop and the
// monitor to the client, so they are built in this order and destroyed in reverse.
struct MonitorFixture : ::testing::Test {
    devserver::DevServer server;
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    runtime::WebClient web{loop};
    std::string base;
    // The address is asked for through a callback because the monitor is built before SetUp fills
    // `base`; a copy taken here would still be empty.
    game::InternetMonitor monitor{web, [this] { return base; }};

    void SetUp() override {
        server.start();
        base = server.url();
    }
};

}  // namespace

TEST_F(MonitorFixture, ChecksBeforeTheResultShareOneProbeAndHearItLastAddedFirst) {
    std::vector<std::string> heard;
    monitor.check([&](bool up) { heard.push_back(std::string("first:") + (up ? "up" : "down")); });
    monitor.check([&](bool up) { heard.push_back(std::string("second:") + (up ? "up" : "down")); });
    EXPECT_TRUE(monitor.probing());
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"second:up", "first:up"}));
    EXPECT_FALSE(monitor.probing());

    const auto probes = server.received("/actuator/health");
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].method, "GET");
    // The plus is the query encoding of the space in "no cache".
    EXPECT_EQ(probes[0].query, "cache=no+cache");
    EXPECT_EQ(probes[0].header("pragma"), "no-cache");
    EXPECT_EQ(probes[0].header("Cache-Control"), "no-cache");
}

TEST_F(MonitorFixture, AnUnhealthyOrUnreachableServerGivesFalseToEveryone) {
    devserver::Fault unhealthy;
    unhealthy.path = "/actuator/health";
    unhealthy.httpStatus = 503;
    // Both checks below join one probe, so a single 503 has to give both of them false.
    server.addFault(unhealthy);
    std::vector<bool> heard;
    monitor.check([&](bool up) { heard.push_back(up); });
    monitor.check([&](bool up) { heard.push_back(up); });
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));

    // With the server stopped there is no HTTP status at all, and a failed connection has to count
    // as false just like the 503.
    server.stop();
    heard.clear();
    monitor.check([&](bool up) { heard.push_back(up); });
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return heard.size() == 1; }));
    EXPECT_FALSE(heard[0]);
}

TEST_F(MonitorFixture, ALaterCheckStartsANewProbeAlsoFromInsideACallback) {
    bool again = false;
    // The inner check must not join the probe whose result is just being delivered. `again` turns
    // true through the inner callback alone, and the two recorded requests show that a second
    // probe went out.
    monitor.check([&](bool) { monitor.check([&](bool up) { again = up; }); });
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return again; }));
    EXPECT_EQ(server.received("/actuator/health").size(), 2u);
}

// A health address that takes the connection and never answers does not hold the start:
// the probe gives up after its time-out and counts the server as unreachable.
TEST_F(MonitorFixture, AHeldProbeGivesUpAfterItsTimeOutAsUnreachable) {
    devserver::Fault hold;
    hold.path = "/actuator/health";
    hold.delayMs = 600000;
    server.addFault(hold);
    std::optional<bool> heard;
    monitor.check([&](bool up) { heard = up; });
    // The clock stops 100 ms short of the time-out and then moves 200 ms on, to 100 ms past it, so
    // the limit is tested from both sides.
    clock.advance(static_cast<int64_t>(game::InternetMonitor::PROBE_TIMEOUT_MS) - 100);
    loop.turn();
    EXPECT_FALSE(heard.has_value()) << "still waiting before the time-out";
    clock.advance(200);
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return heard.has_value(); }));
    EXPECT_FALSE(*heard);
    EXPECT_FALSE(monitor.probing());
}
