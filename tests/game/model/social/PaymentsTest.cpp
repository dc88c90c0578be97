// The store payments over the desktop billing service: the connection and its retries,
// the product list, purchases kept until they are consumed, and what the journal hears.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/model/social/implementation/appStores/AppStoresPayments.h"
#include "game/model/social/implementation/appStores/AppStoresSettings.h"
#include "platform/core/Clock.h"
#include "platform/native/BillingSdk.h"
#include "platform/native/EventJournal.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/TempDir.h"

using namespace game;
using platform::native::BillingSdk;

namespace {

// Everything here runs on the virtual clock, so no answer, retry or delay comes until run() moves
// the time on. The journal and the storage folder live as long as the test, while start() replaces
// the service and the adapter over them.
struct PaymentsTest : ::testing::Test {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::native::EventJournal journal{clock, ""};
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    std::unique_ptr<BillingSdk> billing;
    std::unique_ptr<AppStoresPayments> payments;
    // Both counters add up over the whole test and start() does not reset them: after two starts
    // inits is expected to be 2.
    int inits = 0;
    int completes = 0;
    std::vector<platform::mvc::ScopedConnection> listening;

    void SetUp() override {
        // The version text belongs to a process-wide instance, so it is set before each test to
        // make the Android form the default whatever ran earlier.
        platform::runtime::RuntimeInfo::instance().setVersionText(
            platform::runtime::RuntimeInfo::ANDROID_VERSION);
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        std::filesystem::create_directories(dir / "storage");
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        // The store's catalogue: every product of the settings but the last offer.
        std::string products = R"({"products": [)";
        for (const std::string& sku : AppStoresSettings::GOOGLE_SKUS()) {
            // Left out so that one product of the settings is known to the game but not sold. The
            // 15 products expected later are the list without this one.
            if (sku == "ru.orvanta.quennet.specialoffer9") continue;
            // The text starts out ending in "[", so the first entry gets no comma; after that it
            // ends in "}" and each further entry is preceded by one.
            if (products.back() == '}') products += ",";
            products +=
                R"({"productId": ")" + sku + R"(", "title": "Pack", "price": "75,00", "currency": "RUB"})";
        }
        // A product the settings do not name, to show that the adapter does not take over whatever
        // the store returns. Its comma is unconditional because entries have already been written
        // before it.
        products += R"(, {"productId": "not.asked.for", "title": "X", "price": "1", "currency": "RUB"}]})";
        std::filesystem::create_directories(dir / "app" / "billing");
        std::ofstream(dir / "app" / "billing" / "products.json") << products;
    }
    void TearDown() override {
        // The adapter was built over a reference to the billing service, so it goes first, then
        // the service, then the registry.
        payments.reset();
        billing.reset();
        registry.reset();
    }
    // A start of the game: a new service and adapter over the same storage folder.
    void start(BillingSdk::Settings settings = {}) {
        // The old listeners and the old adapter go before the service they depend on is replaced.
        // The journal is not renewed, so later checks see the lines of earlier starts as well.
        listening.clear();
        payments.reset();
        billing = std::make_unique<BillingSdk>(loop, journal, dir / "storage", std::move(settings));
        payments = std::make_unique<AppStoresPayments>(*billing, loop, nullptr);
        // The listeners are added before init(), so a signal given during that call would be
        // counted too.
        listening.push_back(payments->initSignal().add([this] { ++inits; }));
        listening.push_back(payments->purchaseCompleteSignal().add([this] { ++completes; }));
        payments->init();
    }
    void run(double ms) {
        // Steps one frame at a time with a loop turn after each, so a timer set by a callback
        // starts from about the right moment and can still fire within the same run. A single jump
        // would give the loop only one turn. The time may end up to one frame past the request.
        const double end = static_cast<double>(clock.nowMs()) + ms;
        while (static_cast<double>(clock.nowMs()) < end) {
            clock.advance(platform::runtime::EventLoop::FRAME_MS);
            loop.turn();
        }
    }
    // Looks for the event name with its closing quote, so "purchase" does not also match an event
    // whose name only begins that way. The lines come back in journal order.
    std::vector<std::string> journalled(const std::string& event) const {
        std::vector<std::string> out;
        for (const std::string& line : journal.lines())
            if (line.find(R"("event":")" + event + "\"") != std::string::npos) out.push_back(line);
        return out;
    }
};

}  // namespace

TEST_F(PaymentsTest, AFailedConnectionIsTriedAgainEveryFiveSecondsThenListsOnlyWhatTheStoreSells) {
    // The 2 makes the first two connections fail. With five seconds between tries the third falls
    // about ten seconds in and succeeds, which gives the three init lines expected below.
    start({"", 2});
    run(100);
    EXPECT_FALSE(payments->isInited());
    EXPECT_TRUE(payments->products().empty());
    // Together with the first 100 ms this reaches 10100 ms, just far enough past the third try for
    // the product list to arrive.
    run(10000);
    const auto attempts = journalled("init");
    ASSERT_EQ(attempts.size(), 3u);
    // Reads the number after the first colon of the line, so it depends on the time being the
    // first field of a journal entry; stod stops at the character that ends the number.
    const auto timeOf = [](const std::string& line) { return std::stod(line.substr(line.find(':') + 1)); };
    // An attempt can only happen on a frame, so the gap may be off by a frame or so at either end;
    // the longer gap below gets one frame more.
    EXPECT_NEAR(timeOf(attempts[1]) - timeOf(attempts[0]), 5000, 2 * platform::runtime::EventLoop::FRAME_MS);
    EXPECT_NEAR(timeOf(attempts[2]) - timeOf(attempts[0]), 10000, 3 * platform::runtime::EventLoop::FRAME_MS);
    ASSERT_TRUE(payments->isInited());
    EXPECT_EQ(payments->products().size(), 15u);
    EXPECT_EQ(payments->products().count("ru.orvanta.quennet.specialoffer9"), 0u);
    EXPECT_EQ(payments->products().count("not.asked.for"), 0u);
    const InAppProduct& gold = payments->products().at("ru.orvanta.quennet.gold1");
    // The price stays the store's text, comma included, and is not turned into a number.
    EXPECT_EQ(gold.price, "75,00");
    EXPECT_EQ(gold.currency, "RUB");
    EXPECT_EQ(gold.name, "Pack");
    ASSERT_EQ(journalled("products").size(), 1u);
    EXPECT_NE(journalled("products")[0].find(R"("count":"15")"), std::string::npos);
    EXPECT_EQ(inits, 1) << "the unfinished purchases were listed (none)";
}

TEST_F(PaymentsTest, APurchaseStaysPendingAndUnconsumedUntilConsumedAndComesBackAtTheNextStart) {
    start();
    run(100);
    payments->startPurchase("ru.orvanta.quennet.gold2");
    run(900);
    EXPECT_EQ(completes, 0) << "the store answers after a second";
    run(200);
    ASSERT_EQ(completes, 1);
    ASSERT_EQ(payments->purchases()->entries().size(), 1u);
    const platform::core::Value entry = payments->purchases()->entries()[0];
    EXPECT_EQ(entry.get("purchaseToken").toText(), "token-1");
    EXPECT_EQ(entry.get("productId").toText(), "ru.orvanta.quennet.gold2");
    EXPECT_TRUE(journalled("consume").empty()) << "nothing is consumed before the server confirms it";

    // The next start: the store lists the unconsumed purchase, and the tokens count on.
    start();
    run(100);
    ASSERT_EQ(payments->purchases()->entries().size(), 1u);
    // One from each start: the signal also comes when the store has an unfinished purchase to
    // list.
    EXPECT_EQ(inits, 2);
    payments->startPurchase("ru.orvanta.quennet.gold3");
    run(1100);
    ASSERT_EQ(payments->purchases()->entries().size(), 2u);
    EXPECT_EQ(payments->purchases()->entries()[1].get("purchaseToken").toText(), "token-2");

    // The two ends are finished by separate calls: this one reaches the store and is journalled,
    // answered() below tells the adapter's own queue.
    payments->consumePurchase("token-1");
    run(100);
    ASSERT_EQ(journalled("consume").size(), 1u);
    EXPECT_NE(journalled("consume")[0].find("gold2"), std::string::npos);
    payments->purchases()->answered("token-1");
    start();
    run(100);
    // The service and the adapter are both new here, so the missing token-1 shows that its
    // consumption was kept in the storage folder and not just in memory.
    ASSERT_EQ(payments->purchases()->entries().size(), 1u) << "only the unconsumed one is listed";
    EXPECT_EQ(payments->purchases()->entries()[0].get("purchaseToken").toText(), "token-2");
    // The journal covers all three starts, so this checks the lines for buying, listing and
    // consuming alike: neither a purchase token nor a signature may appear in them.
    for (const std::string& line : journal.lines()) {
        EXPECT_EQ(line.find("token-"), std::string::npos) << line;
        EXPECT_EQ(line.find("signature-"), std::string::npos) << line;
    }
}

TEST_F(PaymentsTest, ARefusedOrUnknownPurchaseLeavesEverythingAsItWas) {
    for (const char* answer : {"cancel", "fail"}) {
        SCOPED_TRACE(answer);
        // The 0 lets the first connection succeed, so 100 ms is enough before the purchase starts.
        start({answer, 0});
        run(100);
        payments->startPurchase("ru.orvanta.quennet.gold1");
        run(1100);
        EXPECT_EQ(completes, 0);
        EXPECT_TRUE(payments->purchases()->empty());
    }
    start();
    run(100);
    payments->startPurchase("ru.orvanta.quennet.specialoffer9");
    run(1100);
    EXPECT_EQ(completes, 0) << "a product the store does not sell";
    const auto tries = journalled("purchase");
    // One line from each of the three starts, in the order cancel, fail, unknown product. An
    // attempt is journalled even when the store does not sell the product.
    ASSERT_EQ(tries.size(), 3u);
    EXPECT_NE(tries[0].find(R"("status":"cancel")"), std::string::npos);
}

TEST_F(PaymentsTest, OnIosAnEntryCarriesTheReceiptOfItsMoment) {
    // Set after SetUp(), which chose Android, and before start(), so that the adapter works as on
    // iOS from its beginning.
    platform::runtime::RuntimeInfo::instance().setVersionText(platform::runtime::RuntimeInfo::IOS_VERSION);
    start();
    run(100);
    payments->startPurchase("ru.orvanta.quennet.gold1");
    run(1100);
    // The same product again while the first purchase is still unconsumed: the two must become
    // separate entries.
    payments->startPurchase("ru.orvanta.quennet.gold1");
    run(1100);
    // Put back before the first ASSERT, because a failing ASSERT leaves the test at once and would
    // leave the iOS version in the process-wide instance.
    platform::runtime::RuntimeInfo::instance().setVersionText(
        platform::runtime::RuntimeInfo::ANDROID_VERSION);
    const auto& entries = payments->purchases()->entries();
    ASSERT_EQ(entries.size(), 2u);
    // On iOS the purchase sits one level down, beside the receipt; on Android the token is read
    // from the entry itself.
    EXPECT_EQ(entries[0].get("purchase").get("purchaseToken").toText(), "token-1");
    // Each entry keeps the receipt as it was when that purchase was made; a receipt shared by both
    // would make the two texts equal.
    EXPECT_NE(entries[0].get("receipt").toText(), entries[1].get("receipt").toText());
}
