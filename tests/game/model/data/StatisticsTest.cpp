/*
 * Checks the change log: cases are opened and closed around actions, and a finished outer case is
 * written to the local store. The fixture works through static calls, so it connects the log to
 * its own uploader, error sender and clock, and disconnects it at the end. A restart reads the
 * store again from the same folder, which shows what really reached the disk. Faulty calls are
 * seen through the reports that arrive at a loopback server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/DevServer.h"
#include "game/APIDataBase/ErrorReportSender.h"
#include "game/model/data/ChangeLogUploader.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "platform/core/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/WebClient.h"
#include "support/TempDir.h"
#include "support/TurnUntil.h"

using game::Statistics;
using game::StatisticsAction;
using game::StatisticsEvent;
using platform::core::Value;

namespace {

// Empty answers are enough, since the tests look only at the message part of a report.
struct NoContext : game::ErrorReportContext {
    std::string configuration() const override { return ""; }
    std::string userId() const override { return ""; }
    std::string socialNetwork() const override { return ""; }
};

// Counts the requests to send, which tells a nested close from an outer one.
struct CountingUploader : game::ChangeLogUploader {
    int calls = 0;
    void applyChanges() override { ++calls; }
};

// A fresh store folder, the loopback server as the error endpoint, and the change log
// connected to both.
struct StatisticsTest : ::testing::Test {
    testsupport::TempDir dir;
    // The order of these members matters: the loop is built on the clock and the web client on the
    // loop, and they are destroyed in reverse.
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::runtime::WebClient web{loop};
    devserver::DevServer server;
    NoContext context;
    std::unique_ptr<game::ErrorReportSender> reports;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    CountingUploader uploader;

    void SetUp() override {
        server.start();
        reports = std::make_unique<game::ErrorReportSender>(web, context, server.url());
        restart();
    }
    void TearDown() override {
        // The log holds pointers to members of this fixture, so it must let go of them before they
        // are destroyed.
        Statistics::disconnect();
        registry.reset();
    }

    // As a new run of the game: the store is read again from its file.
    void restart() {
        Statistics::disconnect();
        // The old registry goes before a new one opens the same folder, and the log is connected
        // again before init reads the store.
        registry.reset();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        Statistics::connect(&uploader, reports.get(), &clock);
        Statistics::init();
    }

    // The finished cases as the store holds them. A case still open is not among them.
    Value pending() { return registry->open("rur3")->get("statistic").get("actions"); }

    static Value args(std::initializer_list<std::pair<const char*, Value>> members) {
        Value object = Value::object();
        for (const auto& [name, value] : members) object.set(name, value);
        return object;
    }

    size_t reportsSeen = 0;
    // Returns the next report not yet read, turning the loop until it arrives. With none read it
    // waits for the first and returns entry 0, then the next call waits for entry 1. If none
    // comes, the test fails and the text is empty, so no missing entry is read.
    std::string nextReport() {
        EXPECT_TRUE(testsupport::turnUntil(loop, [&] { return server.reports().size() > reportsSeen; }));
        if (server.reports().size() <= reportsSeen) return "";
        return server.reports()[reportsSeen++]["body"];
    }
};

}  // namespace

TEST_F(StatisticsTest, NestedCasesMakeOneTopLevelCaseInTheStoredFormat) {
    Statistics::addAction(StatisticsAction("profile", "me", "level", 1));  // no case: dropped
    // Set before the case starts, so the expected timestamp is an exact number.
    clock.setNow(1800000000000LL);
    Statistics::startCase(StatisticsEvent(game::StatisticsEventType::ROOM_OPEN, args({{"room", "room_1"}})));
    Statistics::startCase(StatisticsEvent(game::StatisticsEventType::ITEM_USED, args({{"item_id", "bomb"}})));
    Statistics::addAction(StatisticsAction("inventory", "bomb", "count", 2));
    Statistics::endCase(game::StatisticsEventType::ITEM_USED);
    EXPECT_EQ(uploader.calls, 0) << "a nested close sends nothing";
    Statistics::addAction(StatisticsAction("room", "room_1", "opened_at", Value::date(1500)));
    Statistics::addAction(StatisticsAction::deletion("wish", "bomb"));
    Statistics::endCase(game::StatisticsEventType::ROOM_OPEN);

    EXPECT_EQ(uploader.calls, 1);
    EXPECT_FALSE(Statistics::hasOpenCase());
    // One entry with three actions in the order they were added. The nested case stands among them
    // with its own context and actions but without id or timestamp. The date 1500 is stored as a
    // plain number, and a deletion has a method in place of a value.
    EXPECT_EQ(
        pending().toJson(),
        R"([{"id":"0","timestamp":1800000000000,"context":{"room":"room_1","@type":"room_open"},"actions":[)"
        R"({"context":{"item_id":"bomb","@type":"item_used"},"actions":[{"@type":"inventory","@pk":"bomb","count":2}]},)"
        R"({"@type":"room","@pk":"room_1","opened_at":1500},)"
        R"({"@type":"wish","@pk":"bomb","@method":"delete"}]}])");
    // Flushed at the close: a new run reads the same list.
    const std::string stored = pending().toJson();
    restart();
    EXPECT_EQ(pending().toJson(), stored);
}

TEST_F(StatisticsTest, IdsCountUpAcrossRunsAndStartAgainAfterClearing) {
    for (int i = 0; i < 3; ++i) {
        Statistics::startCase(StatisticsEvent("level_up", nullptr));
        Statistics::endCase("level_up");
    }
    ASSERT_EQ(pending().size(), 3u);
    EXPECT_EQ(pending().at(0).get("id").asText(), "0");
    EXPECT_EQ(pending().at(2).get("id").asText(), "2");
    EXPECT_EQ(pending().at(1).get("context").toJson(), R"({"@type":"level_up"})") << "null arguments";

    restart();
    // Ids 0, 1 and 2 are in the store, so the next one after the restart is 3.
    EXPECT_EQ(Statistics::currentEventId(), 3u);
    Statistics::startCase(StatisticsEvent("level_up", args({{"@type", "ignored"}, {"level", 4}})));
    Statistics::endCase("level_up");
    EXPECT_EQ(pending().at(3).get("id").asText(), "3");
    // The event's own type replaces the "@type" given in the arguments, while the other argument
    // is kept.
    EXPECT_EQ(pending().at(3).get("context").toJson(), R"({"@type":"level_up","level":4})");

    // Cleared, the log goes on from the next id: a server that holds ids 0 to 3 would take a
    // new case "0" as one it has processed already.
    Statistics::clearAllTasks();
    EXPECT_EQ(pending().size(), 0u);
    EXPECT_EQ(Statistics::currentEventId(), 4u);
    Statistics::startCase(StatisticsEvent("level_up"));
    Statistics::endCase("level_up");
    EXPECT_EQ(pending().at(0).get("id").asText(), "4");
    restart();
    // The case stored after the clearing has id 4, so the new run goes on with 5.
    EXPECT_EQ(Statistics::currentEventId(), 5u);
}

TEST_F(StatisticsTest, UnbalancedClosesReportAndChangeNothing) {
    // No case is open here: the call must send a report and otherwise do nothing.
    Statistics::endCase("room_open");
    const std::string nothing = nextReport();
    EXPECT_NE(nothing.find("&message=\nОтсутствуют задания, заканчивать нечего--->\n"), std::string::npos)
        << nothing;

    Statistics::startCase(StatisticsEvent("room_open"));
    Statistics::endCase("room_fail");
    const std::string mismatch = nextReport();
    EXPECT_NE(mismatch.find("&message=\nНе совпадают начало и конец задания --->\n"), std::string::npos)
        << mismatch;
    // The report ends with the open case's type followed by the type that was asked to close.
    EXPECT_EQ(mismatch.substr(mismatch.size() - std::string("----->(room_open!=room_fail)").size()),
              "----->(room_open!=room_fail)");
    // The wrong close leaves the case open and stores nothing, so it can still take actions and be
    // closed properly.
    EXPECT_TRUE(Statistics::hasOpenCase());
    EXPECT_EQ(pending().size(), 0u);

    Statistics::addAction(StatisticsAction("room", "room_1", "fails", 1));  // goes into the open case
    Statistics::endCase("room_open");
    ASSERT_EQ(pending().size(), 1u);
    EXPECT_EQ(pending().at(0).get("actions").size(), 1u);
}

TEST_F(StatisticsTest, ABadStoredValueIsReplacedAndCasesStillStore) {
    // Text where an object with a list of actions is expected. init() must put a usable value in
    // its place and start counting at 0.
    registry->open("rur3")->set("statistic", "garbage");
    Statistics::init();
    EXPECT_EQ(Statistics::currentEventId(), 0u);
    Statistics::startCase(StatisticsEvent("profile_init"));
    Statistics::endCase("profile_init");
    EXPECT_EQ(pending().size(), 1u);
}

TEST_F(StatisticsTest, EntriesThatAreNoCaseAreDroppedWhenTheLogOpens) {
    for (int i = 0; i < 2; ++i) {
        Statistics::startCase(StatisticsEvent("level_up"));
        Statistics::endCase("level_up");
    }
    // An earlier run's list with entries in it that are no case.
    auto store = registry->open("rur3");
    // A reference into the stored value itself, so the insertion below changes the store's own
    // data.
    Value::List& stored = store->getTracked("statistic").get("actions").asList();
    // The list becomes case 0, the number 5, an object with only the id "x", and case 1. The odd
    // entries stand between good ones, so dropping them must not disturb the case behind them.
    stored.insert(stored.begin() + 1, {Value(5), args({{"id", "x"}})});
    // The list was changed directly, so the store is told about it before the flush writes it to
    // disk for the next run.
    store->markChanged("statistic", "actions");
    ASSERT_TRUE(store->flush());

    restart();
    ASSERT_EQ(pending().size(), 2u);
    EXPECT_EQ(pending().at(0).get("id").asText(), "0");
    EXPECT_EQ(pending().at(1).get("id").asText(), "1");
    Statistics::startCase(StatisticsEvent("level_up"));
    Statistics::endCase("level_up");
    restart();
    // Two cases kept and one added make three after another reading from the file.
    EXPECT_EQ(pending().size(), 3u) << "the entries stay dropped on disk";
}
