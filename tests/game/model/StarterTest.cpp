/*
 * Runs Starter against a local development server and a clock moved by hand, from registration to
 * the request for the preload location. The start goes through a health probe and then the
 * maintenance file: an open or near window stops it with a connection-lost reason, while a failed
 * probe leads offline without asking for the file. Network work advances only while the loop is
 * turned, and the timeouts follow the test clock. Two further tests check the maintenance times
 * without a server.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "game/APIDataBase/InternetMonitor.h"
#include "game/model/MaintenanceTime.h"
#include "game/model/Starter.h"
#include "game/model/screens/ServerScreensFixture.h"
#include "game/view/FaderEffectorView.h"

using namespace game;
using namespace screenstest;
using platform::core::Value;

namespace {

constexpr double MINUTE = 60 * 1000;

// Collects the reasons of lost connections in a list, so that a test can tell a blocked start from
// one that reached the preload location.
struct StarterTest : ServerScreensFixture {
    std::vector<std::string> lost;

    void SetUp() override {
        ServerScreensFixture::SetUp();
        in.getInstance<NtfConnectionLost>()->add(
            [this](const std::string& reason, const std::function<void()>&, const std::optional<double>&) {
                lost.push_back(reason);
            });
    }
    // The caller keeps the returned pointer, so that the starter stays alive while the loop turns.
    std::shared_ptr<Starter> start() {
        auto starter = in.instantiate<Starter>();
        starter->register_();
        return starter;
    }
    bool preloadRequested() const { return lastAnnounced && lastAnnounced->type() == LocationType::PRELOAD; }
    // The fader has to be the topmost child to cover the screen, so only the last one is looked
    // at. The count is checked first because an empty stage has no last child.
    bool faderOnStage() const {
        return displayList->stage().numChildren() > 0 &&
               dynamic_cast<FaderEffectorView*>(
                   displayList->stage().getChildAt(displayList->stage().numChildren() - 1).get());
    }
    // The asset server takes the maintenance file's request and does not answer.
    void addFaultHold() {
        devserver::Fault hold;
        hold.path = "/tech.json";
        // Ten minutes, far beyond the starter's own limit, so the answer cannot arrive before the
        // timeout.
        hold.delayMs = 600000;
        server.addFault(hold);
    }
    // Both offsets are relative to the test clock; a negative start gives a window that is already
    // open.
    nlohmann::json window(double startFromNowMs, double endFromNowMs) const {
        const auto now = static_cast<double>(clock.nowMs());
        return {{"start_time", now + startFromNowMs}, {"end_time", now + endFromNowMs}};
    }
};

}  // namespace

TEST(StarterMaintenance, PlayIsBlockedFromFiveMinutesBeforeTheStartUntilTheEnd) {
    const double now = 1798761600000;  // 2027-01-01 00:00 UTC
    struct Case {
        const char* json;
        bool blocks;
    };
    const std::string fourAhead = std::to_string(static_cast<int64_t>(now + 4 * MINUTE));
    const std::string sixAhead = std::to_string(static_cast<int64_t>(now + 6 * MINUTE));
    const std::string fiveAhead = std::to_string(static_cast<int64_t>(now + 5 * MINUTE));
    const std::string later = std::to_string(static_cast<int64_t>(now + 60 * MINUTE));
    const std::string nowText = std::to_string(static_cast<int64_t>(now));
    // Each row holds the file's text and "1" if it blocks. Both limits are exclusive: a start
    // exactly five minutes ahead does not block yet, and an end equal to now no longer does. With
    // its offset, 01:00+01:00 is midnight UTC, which is now, so that window is over. A time
    // without a zone is read as UTC, so 00:30 is still ahead and blocks.
    const std::string cases[][2] = {
        {R"({"start_time": )" + fourAhead + R"(, "end_time": )" + later + "}", "1"},
        {R"({"start_time": )" + sixAhead + R"(, "end_time": )" + later + "}", "0"},
        {R"({"start_time": )" + fiveAhead + R"(, "end_time": )" + later + "}", "0"},
        {R"({"start_time": 0, "end_time": )" + nowText + "}", "0"},
        {R"({"start_time": 0})", "0"},
        {R"({"start_time": "2026-12-31T23:00:00Z", "end_time": "2027-01-01T01:00:00+01:00"})", "0"},
        {R"({"start_time": "2026-12-31T23:00:00Z", "end_time": "2027-01-01 00:30"})", "1"},
        {R"({"start_time": "2027-01-01T00:04:00.000Z", "end_time": "2027-01-01T02:00:00+01:00"})", "1"},
        {R"({"start_time": "yesterday", "end_time": "2027-01-02T00:00:00Z"})", "0"},
        // Dates and times that are not on the calendar are no times: the window they
        // would shift onto today does not block.
        {R"({"start_time": "2026-12-31T23:00:00Z", "end_time": "2027-02-31T00:00"})", "0"},
        {R"({"start_time": "2026-12-31T23:00:00Z", "end_time": "2026-02-29T00:00"})", "0"},
        {R"({"start_time": "2026-12-31T23:00:00Z", "end_time": "2026-12-31T24:00"})", "0"},
        {R"({"start_time": "2026-12-31T23:00:00Z", "end_time": "2027-01-01T00:10:00+24:00"})", "0"},
        {R"({"start_time": "2026-12-31T23:00:00Z", "end_time": "2027-01-01T00:10:00+00:60"})", "0"},
        {R"(<html>maintenance</html>)", "0"},
        {R"(["start_time", 0])", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Starter::blocksPlay(c[0], now), c[1][0] == '1') << c[0];
}

TEST(StarterMaintenance, TimesAreReadOnTheCalendar) {
    struct Case {
        Value value;
        std::optional<double> ms;
    };
    // Numbers pass through as milliseconds if they are finite, and text may separate date and time
    // with a T or a space. The offset is subtracted: 01:30:00.250+01:30 is 00:00:00.250 UTC, hence
    // the 250 at the end. Values off the calendar give no time instead of rolling over into the
    // next month or minute.
    const Case cases[] = {
        {Value("2024-02-29T12:00:00Z"), 1709208000000.0},  // a leap day
        {Value("2000-02-29 00:00"), 951782400000.0},       // divisible by 400: a leap year
        {Value("2027-01-01T01:30:00.250+01:30"), 1798761600250.0},
        {Value("1900-02-29T00:00"), std::nullopt},  // divisible by 100 only: no leap year
        {Value("2023-02-29T00:00"), std::nullopt},
        {Value("2024-02-31T00:00"), std::nullopt},
        {Value("2024-04-31T00:00"), std::nullopt},
        {Value("2024-00-10T00:00"), std::nullopt},
        {Value("2024-01-00T00:00"), std::nullopt},
        {Value("2024-01-01T23:60"), std::nullopt},
        {Value("2024-01-01T00:00:60"), std::nullopt},
        {Value(1798761600000.0), 1798761600000.0},
        {Value(std::numeric_limits<double>::infinity()), std::nullopt},
        {Value(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        {Value(true), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseMaintenanceTime(c.value), c.ms) << c.value.toJson();
}

TEST_F(StarterTest, AFirstStartReachesThePreloadLocationBehindTheFader) {
    const auto starter = start();
    turnUntil([&] { return preloadRequested(); });
    EXPECT_EQ(receivedAt("/tech.json"), 1u);
    EXPECT_TRUE(lost.empty());
    EXPECT_TRUE(faderOnStage());
    EXPECT_FALSE(ServerAPI::offline());
    // The announced change of location is held by its suspender; the screen takes the new location
    // only when that is released.
    lastAnnounced->suspender()->release();
    EXPECT_EQ(screen->locationType(), LocationType::PRELOAD);
}

TEST_F(StarterTest, AMaintenanceWindowAheadStopsTheStart) {
    // Four minutes ahead falls inside the five-minute margin, so the start is refused although the
    // window has not opened.
    server.setMaintenance(window(4 * MINUTE, 60 * MINUTE));
    const auto starter = start();
    turnUntil([&] { return !lost.empty(); });
    EXPECT_EQ(lost, std::vector<std::string>{NtfConnectionLost::TECH_STOP});
    // The extra turns give a start that wrongly went on the chance to show itself before the
    // check.
    for (int i = 0; i < 20; ++i) loop->turn();
    EXPECT_FALSE(preloadRequested());
}

TEST_F(StarterTest, AWindowSixMinutesAheadBlocksNothing) {
    server.setMaintenance(window(6 * MINUTE, 60 * MINUTE));
    auto starter = start();
    turnUntil([&] { return preloadRequested(); });
    EXPECT_TRUE(lost.empty());
}

TEST_F(StarterTest, AMaintenanceFileThatDoesNotArriveInTenSecondsCountsAsNoWindow) {
    addFaultHold();
    const auto starter = start();
    // The request has to reach the server before the clock moves, so that the time passes while
    // the starter is waiting for the file.
    turnUntil([&] { return receivedAt("/tech.json") == 1; });
    // Stops one second short of the limit, where the start must still be waiting; the next second
    // completes it.
    clock.advance(Starter::TECH_FILE_TIMEOUT_MS - 1000);
    for (int i = 0; i < 20; ++i) loop->turn();
    EXPECT_FALSE(preloadRequested());
    clock.advance(1000);
    turnUntil([&] { return preloadRequested(); });
    EXPECT_TRUE(lost.empty());
}

namespace {

struct StarterOfflineTest : StarterTest {
    void SetUp() override {
        // Nothing listens there: the game server is down, the asset server is up.
        gameServer = "http://127.0.0.1:1";
        // The address has to be changed before the base SetUp() runs, which builds the fixture on
        // it.
        StarterTest::SetUp();
    }
};

}  // namespace

TEST_F(StarterOfflineTest, AnUnreachableServerStartsOfflineWithoutAskingForTheMaintenanceFile) {
    // This window is already open and would block play if it were read, so reaching the preload
    // location shows that it was not consulted.
    server.setMaintenance(window(-MINUTE, 60 * MINUTE));
    const auto starter = start();
    turnUntil([&] { return preloadRequested(); });
    EXPECT_EQ(receivedAt("/tech.json"), 0u);
    EXPECT_TRUE(lost.empty());
    // The offline state may be set a little after the location is requested, so it gets its own
    // wait.
    turnUntil([] { return ServerAPI::offline(); });
}

// The health address takes the connection and never answers: the start does not wait for
// it, but goes on offline once the probe has given up, as with a refused connection.
TEST_F(StarterTest, AHeldHealthProbeStartsOfflineOnceItGivesUp) {
    // Only the health address is held. The rest of the server still answers, so the wait can come
    // only from the probe.
    devserver::Fault hold;
    hold.path = "/actuator/health";
    hold.delayMs = 600000;
    server.addFault(hold);
    const auto starter = start();
    turnUntil([&] { return receivedAt("/actuator/health") == 1; });
    for (int i = 0; i < 20; ++i) loop->turn();
    EXPECT_FALSE(preloadRequested()) << "the probe is still waiting";
    // The probe's limit is measured on the test clock, so one step ends the wait without real time
    // passing.
    clock.advance(static_cast<int64_t>(InternetMonitor::PROBE_TIMEOUT_MS));
    turnUntil([&] { return preloadRequested(); });
    EXPECT_TRUE(preloadRequested());
    // As with a refused connection, going offline skips the maintenance file.
    EXPECT_EQ(receivedAt("/tech.json"), 0u);
}
