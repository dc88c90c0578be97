/*
 * Probes a local HTTP server, raw listeners and a refused address through address monitors, and
 * checks the one status each reports. A test starts a monitor and then turns the event loop by
 * hand until the callback has run. Time is a virtual clock, so a time-out is reached by advancing
 * it, not by waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "RawListener.h"
#include "TestHttpServer.h"
#include "platform/core/Clock.h"
#include "platform/runtime/AddressMonitor.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/WebClient.h"
#include "support/TurnUntil.h"

using namespace platform;
using runtime::AddressMonitor;
using runtime::WebRequest;

namespace {

struct MonitorFixture : ::testing::Test {
    // Declaration order matters: the loop is built from the clock and the client from the loop,
    // and destruction runs the other way.
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    runtime::WebClient web{loop};
    TestHttpServer http;

    void SetUp() override {
        http.server.Get("/up", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{}", "application/json");
        });
        http.server.Get("/down", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
        http.start();
    }

    std::shared_ptr<WebRequest> probe(const std::string& address) {
        return WebRequest::create(WebRequest::Method::Get, address);
    }
};

}  // namespace

TEST_F(MonitorFixture, FirstStatusTellsWhetherTheAddressAnswers) {
    const int deadPort = [] {  // a port that was just closed: nothing listens there
        RawListener gone;
        return gone.port();
    }();
    struct Case {
        std::string address;
        bool available;
    };
    // An error status counts as unavailable just as silence does: /down answers 503, and /missing
    // has no handler, so it gets 404.
    const Case cases[] = {
        {http.url("/up"), true},
        {http.url("/down"), false},
        {http.url("/missing"), false},
        {"http://127.0.0.1:" + std::to_string(deadPort) + "/up", false},
        {"http://health.example.com/up", false},  // refused: plain http off loopback
    };
    for (const auto& c : cases) {
        AddressMonitor monitor(web, probe(c.address));
        std::optional<bool> status;
        int calls = 0;
        monitor.start([&](bool available) {
            status = available;
            ++calls;
        });
        // Checked before the loop turns: even a refused address must not settle inside start().
        EXPECT_TRUE(monitor.running());
        ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return status.has_value(); })) << c.address;
        // Extra turns give a wrong second callback the chance to show up in the count.
        for (int i = 0; i < 5; ++i) loop.turn();
        EXPECT_EQ(*status, c.available) << c.address;
        EXPECT_EQ(monitor.available(), c.available);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(monitor.running());
    }
}

TEST_F(MonitorFixture, AStalledProbeEndsUnavailableAtItsTimeOut) {
    RawListener stalled;
    AddressMonitor monitor(web, probe("http://127.0.0.1:" + std::to_string(stalled.port())));
    std::optional<bool> status;
    monitor.start([&](bool available) { status = available; });
    // Gets the probe under way before the clock jumps.
    loop.turn();
    // One millisecond past the limit, so it makes no difference whether the limit itself counts as
    // expired.
    clock.advance(AddressMonitor::DEFAULT_IDLE_TIMEOUT_MS + 1);
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return status.has_value(); }));
    EXPECT_FALSE(*status);
}

TEST_F(MonitorFixture, StoppedOrDestroyedMonitorsReportNothing) {
    bool heard = false;
    AddressMonitor stopped(web, probe(http.url("/up")));
    stopped.start([&](bool) { heard = true; });
    stopped.stop();
    {
        AddressMonitor dropped(web, probe(http.url("/up")));
        dropped.start([&](bool) { heard = true; });
    }
    // There is no event to wait for when nothing should happen, so a fixed number of turns stands
    // in.
    for (int i = 0; i < 50; ++i) loop.turn();
    EXPECT_FALSE(heard);
    // Silence is not enough: the abandoned requests must have left the client as well.
    EXPECT_EQ(web.runningCount(), 0u);
}

TEST_F(MonitorFixture, TheMonitorMayBeDestroyedInsideItsCallback) {
    auto monitor = std::make_unique<AddressMonitor>(web, probe(http.url("/up")));
    bool heard = false;
    monitor->start([&](bool available) {
        // Set before the reset, because destroying the monitor may destroy this running lambda and
        // its captures.
        heard = available;
        monitor.reset();
    });
    // The pointer is emptied only inside the callback, so this also proves that the callback ran.
    ASSERT_TRUE(testsupport::turnUntil(loop, [&] { return !monitor; }));
    EXPECT_TRUE(heard);
}
