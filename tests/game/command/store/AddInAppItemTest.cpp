// Crediting the game server's purchase records: the first-purchase doubling, the
// charged mark, a record delivered twice, items past the level and the limit, and the
// waiting window of the purchases under way.
#include <gtest/gtest.h>

#include "../../model/profile/ProfileFixture.h"
#include "game/command/store/AddInAppItem.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/social/SocialController.h"
#include "game/model/social/WaitingWindowFactory.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/view/windows/InfoWindowView.h"
#include "platform/mvc/CommandMap.h"
#include "platform/runtime/RuntimeInfo.h"
#include "support/FakePayments.h"

using namespace game;
using namespace screenstest;
using platform::core::Value;

namespace {

// Plays the server's side of a purchase: `credit` passes JSON records to the social controller,
// which the mapped notification links to the command under test. The balances, the stored rows,
// the pending cases and the windows then show the result.
struct AddInAppItemTest : profiletest::ProfileFixture {
    std::shared_ptr<testsupport::FakePayments> payments;
    std::unique_ptr<platform::mvc::CommandMap> commandMap;

    void SetUp() override {
        ProfileFixture::SetUp();
        start();
        // Starting the profile may log cases; clearing them lets the tests count and index only
        // their own.
        clearCases();
        payments = std::make_shared<testsupport::FakePayments>();
        payments->connect();
        // The payments, the window factory and the notification are mapped before the social
        // controller is first asked for, so it finds the fakes when it is built.
        in.map<IPayments>().toValue(std::static_pointer_cast<IPayments>(payments));
        in.map<WaitingWindowFactory>().toValue(
            std::make_shared<WaitingWindowFactory>("window_waiting_store", [] {
                return window("window_waiting_store", std::make_shared<StandartWindowDisplayParams>(true));
            }));
        in.map<NtfAddInAppItem>().asSingleton();
        commandMap = std::make_unique<platform::mvc::CommandMap>(in);
        commandMap->map<NtfAddInAppItem, AddInAppItem>();
        in.map<SocialController>().asSingleton();
    }
    void TearDown() override {
        // The command map was built over the injector, so it goes first, while the base fixture
        // still stands.
        commandMap.reset();
        ProfileFixture::TearDown();
    }
    std::shared_ptr<SocialController> social() { return in.getInstance<SocialController>(); }
    void credit(const std::string& json) { social()->consumeItems(Value::fromJson(json)); }
    bool paid() { return in.getInstance<UserMetricsTableRecord>()->hasPurchase(); }
    // Windows may be shown or wait in the queue, so both lists are searched, the stack first. The
    // cast leaves out windows of other classes.
    std::vector<std::shared_ptr<InfoWindowView>> infoWindows() {
        std::vector<std::shared_ptr<InfoWindowView>> out;
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& w : *list)
                if (auto info = std::dynamic_pointer_cast<InfoWindowView>(w)) out.push_back(info);
        return out;
    }
    size_t waitingWindows() {
        size_t count = 0;
        // Each comparison adds 0 or 1, which makes the sum the number of windows with that name.
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& w : *list) count += w->windowName() == "window_waiting_store";
        return count;
    }
};

}  // namespace

// The two records are credited one after the other and are alike except for the id. The first
// finds no earlier purchase, so 100 becomes 200 and the flag is set; the second finds the flag and
// stays at 100.
TEST_F(AddInAppItemTest, TheFirstCreditedRecordDoublesCurrencyAndSetsTheFlag) {
    const struct {
        const char* records;
        int hard;
        int soft;
        const char* what;
    } cases[] = {
        {R"([{"payment_id": "p1", "item_id": "hard", "amount": 100}])", 200, 0, "never paid: doubled"},
        {R"([{"payment_id": "p2", "item_id": "hard", "amount": 100}])", 100, 0, "paid before: as it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each row, so the difference is this record's share alone.
        const int hardBefore = hard()->hardCurrencyValue();
        credit(c.records);
        EXPECT_EQ(hard()->hardCurrencyValue() - hardBefore, c.hard);
        EXPECT_TRUE(paid());
    }
    const auto logged = pendingCases();
    ASSERT_EQ(logged.size(), 2u);
    // `rfind` with position 0 matches only at the very start, so this tests the prefix of the
    // line.
    EXPECT_EQ(logged[0].rfind("purchase_charge:", 0), 0u) << logged[0];
    EXPECT_NE(logged[0].find("purchase p1 charged=true"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("paid=true"), std::string::npos) << logged[0];
    EXPECT_EQ(store()->get("statistic").get("actions").at(0).get("context").get("payment_id").toText(), "p1");
    const auto shown = infoWindows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->itemId(), "hard");
    EXPECT_EQ(shown[0]->key(), "purchase_done");
}

// The flag changes between records of one delivery, not after it. The chest comes first and uses
// up the first purchase without being doubled, so the 50 behind it stays 50.
TEST_F(AddInAppItemTest, AmongRecordsTogetherOnlyAFirstCurrencyRecordIsDoubled) {
    const int before = soft()->softCurrencyValue();
    credit(R"([{"payment_id": "c1", "item_id": "chest_auto", "amount": 1},
               {"payment_id": "c2", "item_id": "soft", "amount": 50}])");
    EXPECT_TRUE(paid()) << "a chest sets the flag";
    EXPECT_EQ(soft()->softCurrencyValue() - before, 50) << "and the currency after it is not doubled";
    EXPECT_EQ(items()->getItemCount("chest_auto"), 0) << "a chest that opens by itself is used at once";

    // Another account that never paid: the first of two currency records is doubled.
    in.getInstance<UserMetricsTableRecord>()->setHasPurchase(false);
    credit(R"([{"payment_id": "s1", "item_id": "soft", "amount": 10},
               {"payment_id": "s2", "item_id": "soft", "amount": 10}])");
    // The total since the start: 50 from the first delivery, then 10 doubled to 20, then a plain
    // 10.
    EXPECT_EQ(soft()->softCurrencyValue() - before, 50 + 20 + 10);
}

TEST_F(AddInAppItemTest, ARecordDeliveredAgainIsCreditedOnce) {
    const char* record = R"([{"payment_id": "pay-1", "item_id": "hard", "amount": 30}])";
    const int before = hard()->hardCurrencyValue();
    credit(record);  // the session start's storage answer
    credit(record);  // and a poll, before the server has the charged mark
    // The 30 is doubled once, as the first purchase, to 60. The second delivery adds neither
    // another 60 nor a plain 30.
    EXPECT_EQ(hard()->hardCurrencyValue() - before, 60);
    // With the pending case gone, only the stored list of charged purchases can still tell that
    // this record was credited.
    Statistics::clearAllTasks();  // the case has reached the server
    credit(record);
    EXPECT_EQ(hard()->hardCurrencyValue() - before, 60);
    EXPECT_EQ(infoWindows().size(), 1u);
    // Read from disk, so the id would also be known after a restart, and it is listed once despite
    // three deliveries.
    platform::runtime::LocalStoreRegistry fresh(dir / "storage", clock);
    EXPECT_EQ(fresh.open("rur3")->get("chargedPurchases").toJson(), R"(["pay-1"])");
}

TEST_F(AddInAppItemTest, APaidItemArrivesPastTheLevelAndTheLimitAndAnUnknownOneWithoutAWindow) {
    // Marks the player as having paid before, so the first-purchase rule plays no part in the
    // amounts below.
    in.getInstance<UserMetricsTableRecord>()->setHasPurchase(true);
    credit(R"([{"payment_id": "r1", "item_id": "rare", "amount": 2},
               {"payment_id": "r2", "item_id": "lamp", "amount": 9},
               {"payment_id": "r3", "item_id": "gone_from_config", "amount": 4}])");
    EXPECT_EQ(items()->getItemCount("rare"), 2) << "above the player's level";
    // Four were held at the start, so nine more make 13, with none cut off at the limit.
    EXPECT_EQ(items()->getItemCount("lamp"), 4 + 9) << "past the limit of 5";
    // The item has no configuration, but its row is still stored with the full amount, so the
    // purchase is not lost.
    EXPECT_NE(row("gone_from_config").find(R"("amount":4)"), std::string::npos) << row("gone_from_config");
    EXPECT_EQ(pendingCases().size(), 3u) << "each is logged as charged";
    EXPECT_EQ(infoWindows().size(), 2u) << "no window for an item the configuration does not know";
}

// Two purchases with different tokens complete before any record arrives. The second must not add
// a window of its own, and a single credited record is enough to close the one that is open.
TEST_F(AddInAppItemTest, TwoCompletedPurchasesOpenOneWaitingWindowThatTheNextCreditCloses) {
    social()->initOnlyPayment();
    Value purchase = Value::object();
    purchase.set("productId", "ru.orvanta.quennet.gold1");
    purchase.set("purchaseToken", "t1");
    payments->complete(purchase);
    purchase.set("purchaseToken", "t2");
    payments->complete(purchase);
    EXPECT_EQ(waitingWindows(), 1u);
    credit(R"([{"payment_id": "w1", "item_id": "hard", "amount": 5}])");
    EXPECT_EQ(waitingWindows(), 0u);
}

TEST_F(AddInAppItemTest, ADesktopRuntimeHasNoPaymentsAndNoWaitingWindow) {
    platform::runtime::RuntimeInfo::instance().setVersionText(
        platform::runtime::RuntimeInfo::DESKTOP_VERSION);
    // The runtime is read during this call, so the desktop version has to be in place before it.
    // The setting is shared by the whole process and is put back straight afterwards for the other
    // tests.
    social()->initOnlyPayment();
    platform::runtime::RuntimeInfo::instance().setVersionText(
        platform::runtime::RuntimeInfo::ANDROID_VERSION);
    EXPECT_EQ(social()->paymentAdapter(), nullptr);
    // Asking for the window directly must also have no effect when there is no payment adapter.
    social()->addWaitingWindow();
    EXPECT_EQ(waitingWindows(), 0u);
}

namespace {

// The bank's one-time offer "gold_offer" (the first "event" pack) beside an ordinary pack.
struct OfferCreditTest : AddInAppItemTest {
    void SetUp() override {
        // A replacement of length 0 inserts the bank before the "town" key. It has to happen
        // before the base `SetUp`, which starts the profile from this text. If the key were
        // absent, `replace` would throw and the test would fail at once.
        project.replace(
            project.find("\"town\""), 0,
            R"("bank": [{"name": "gold1", "itemId": "hard", "sku": "sku.gold1", "addMoneyCount": 30},
                                    {"name": "gold_offer", "itemId": "hard", "sku": "sku.offer", "type": "event"},
                                    {"name": "late_offer", "itemId": "hard", "sku": "sku.late", "type": "event"}],
                           )");
        AddInAppItemTest::SetUp();
    }
    bool offerBought() { return in.getInstance<UserMetricsTableRecord>()->offerBuyed(); }
};

}  // namespace

// The offer is marked bought when its record is credited, with no bank window open; any
// other product leaves it on sale.
TEST_F(OfferCreditTest, CreditingTheOneTimeOfferMarksItBoughtWithoutABank) {
    // The second record is for an event pack as well, but not the first one in the bank, so it
    // does not count as the one-time offer. The third has no product to compare.
    credit(R"([{"payment_id": "o1", "item_id": "hard", "amount": 30, "product_id": "sku.gold1"},
               {"payment_id": "o2", "item_id": "hard", "amount": 50, "product_id": "sku.late"},
               {"payment_id": "o3", "item_id": "hard", "amount": 50}])");
    EXPECT_FALSE(offerBought())
        << "neither an ordinary pack, a later event pack nor a record without product";
    credit(R"([{"payment_id": "o4", "item_id": "hard", "amount": 500, "product_id": "sku.offer"}])");
    EXPECT_TRUE(offerBought());
    const auto logged = pendingCases();
    // One case for each of the four records plus one for the offer. The offer's case comes after
    // the charge of its own record, hence index 4.
    ASSERT_EQ(logged.size(), 5u);
    EXPECT_EQ(logged[4].rfind("offer_buyed:", 0), 0u) << logged[4];
    EXPECT_NE(logged[4].find("offer_buyed=true"), std::string::npos) << logged[4];
    EXPECT_EQ(store()->get("statistic").get("actions").at(4).get("context").get("product_ID").toText(),
              "sku.offer");
}
