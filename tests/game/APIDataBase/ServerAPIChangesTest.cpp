/*
 * Tests the traffic of a running session: uploads of the change log, the poll for gifts, claims
 * and purchases, purchase reports, gifts to friends and the logout. A typical test starts a guest
 * session, puts faults or entries on the loopback server, calls the API and turns the loop until
 * an effect shows. It then compares the received requests with the case ids left in the log and
 * with what the fixture's callbacks collected. Where something must not happen, `settle` runs the
 * loop on first, so that a wrong request would have had time to arrive.
 */
#include <filesystem>
#include <set>

#include "game/APIDataBase/ServerAPIFixture.h"
#include "game/APIDataBase/ServerLink.h"
#include "game/command/store/ApplyPurchase.h"
#include "game/model/HardRestart.h"
#include "game/model/gifts/Gift.h"
#include "game/model/social/struct/payments/PendingPurchases.h"
#include "platform/core/Random.h"
#include "platform/runtime/LocalStoreDatabase.h"
#include "support/FakePayments.h"
#include "support/OfflineRunStore.h"

using game::RequestBuilder;
using game::ServerAPI;
using platform::core::Value;
using protocoltest::ServerAPIFixture;

namespace {

// The slack for comparing arrival times with a pause: a gap may fall one frame short of the
// nominal time and still pass.
constexpr double FRAME = platform::runtime::EventLoop::FRAME_MS;

// The store that an earlier build left after a run offline, carried over when the game
// opens it.
struct OfflineRunStore : ServerAPIFixture {
    void SetUp() override {
        // The old database must be in place before the base SetUp, so that the first opening of
        // the store `rur3` finds it and carries it over.
        std::filesystem::create_directories(dir / "storage");
        std::filesystem::copy_file(
            std::string(KESTROVA_RUNTIME_FIXTURES "/") + testsupport::offlinerun::FILE_NAME,
            dir / "storage" / "rur3.db");
        ServerAPIFixture::SetUp();
    }
};

}  // namespace

TEST_F(OfflineRunStore, TheUploadAfterTheCarryOverSendsExactlyTheStoredCasesInOrder) {
    constexpr size_t STORED = testsupport::offlinerun::CASES;
    constexpr size_t MORE = 300;
    // Case ids count up from 0, so after the carry-over the next id equals the number of stored
    // cases.
    EXPECT_EQ(game::Statistics::currentEventId(), STORED);
    // The run goes on offline, and then the session starts.
    for (size_t i = 0; i < MORE; ++i) closeCase(i % 2 ? "item_used" : "room_complete");
    guestSession();
    turnUntil([&] { return pendingIds().empty(); });

    const auto uploads = received("/api/storage.applyChanges");
    ASSERT_FALSE(uploads.empty());
    // The first upload has to hold the whole log, the carried-over cases and the 300 new ones
    // together.
    const Value sent = Value::fromJson(uploads[0].body);
    ASSERT_EQ(sent.size(), STORED + MORE);
    // The id must equal the position, which rules out gaps, repeats and a changed order in one
    // comparison.
    for (size_t i = 0; i < sent.size(); ++i) ASSERT_EQ(sent.at(i).get("id").asText(), std::to_string(i));
    for (size_t i = 0; i < STORED; ++i)
        EXPECT_EQ(sent.at(i).toJson(), testsupport::offlinerun::pendingCase(static_cast<int>(i)).toJson())
            << i;
    EXPECT_EQ(server.cases(RequestBuilder::user_id()).size(), STORED + MORE) << "each case taken once";

    // The processed cases have left the file too.
    platform::runtime::LocalStoreDatabase file(dir / "storage" / "rur3.db");
    for (const auto& entry : file.readEntries())
        for (const auto& member : entry.members) {
            if (entry.key == "statistic" && member.name == "actions") {
                EXPECT_TRUE(member.elements.empty());
            }
        }
}

TEST_F(ServerAPIFixture, AnUploadAtATimeAndTheProcessedIdsLeaveTheLog) {
    // The ids skip 2 on purpose: a log with a gap has to be sent as it is.
    storePendingCases({"1", "3", "4", "5"});
    api->applyChanges();
    EXPECT_TRUE(received("/api/storage.applyChanges").empty()) << "nothing goes before the player is ready";

    guestSession();
    // The start of the session sends what the log held before it.
    turnUntil([&] { return pendingIds().empty(); });
    ASSERT_EQ(received("/api/storage.applyChanges").size(), 1u);
    EXPECT_EQ(Value::fromJson(received("/api/storage.applyChanges")[0].body).size(), 4u);
    EXPECT_EQ(server.cases(RequestBuilder::user_id()).size(), 4u);

    // The server takes its time and answers 13 as a number and "15" as text.
    addFault("/api/storage.applyChanges", [](devserver::Fault& f) {
        f.delayMs = 150;
        // The log keeps ids as text, so the number 13 must match "13" just as "15" matches itself.
        // From 11, 13, 14, 15 and the later 16, the cases 11, 14 and 16 remain.
        f.answer = nlohmann::json{{"data", {{"processed", {13, "15"}}}}};
    });
    storePendingCases({"11", "13", "14", "15"});
    api->applyChanges();
    storePendingCases({"11", "13", "14", "15", "16"});  // a case closed while the upload is in flight
    // These two calls find the lock held by the upload in flight and send nothing, now or after
    // its answer.
    api->applyChanges();
    api->applyChanges();
    turnUntil([&] { return pendingIds().size() == 3; });
    settle();
    const auto uploads = received("/api/storage.applyChanges");
    // One upload came from the start of the session and one from the first applyChanges above.
    ASSERT_EQ(uploads.size(), 2u) << "the lock keeps further uploads back";
    // The body was put together before case 16 was added, so it holds four cases. Case 16 must
    // also survive the answer, which is why removal goes by id and does not clear the log.
    EXPECT_EQ(Value::fromJson(uploads[1].body).size(), 4u);
    EXPECT_EQ(pendingIds(), (std::vector<std::string>{"11", "14", "16"})) << "the rest stay in their order";

    // The next upload takes what is left, and the server processes all of it.
    api->applyChanges();
    turnUntil([&] { return pendingIds().empty(); });
    EXPECT_EQ(received("/api/storage.applyChanges").size(), 3u);
    // The server holds the four cases of the session start and the three of this upload. The
    // upload answered by the fault added none, so 13 and 15 are not among them.
    EXPECT_EQ(server.cases(RequestBuilder::user_id()).size(), 7u);
}

TEST_F(ServerAPIFixture, CasesClosedDuringAnUploadGoWithTheNextClose) {
    guestSession();
    addFault("/api/storage.applyChanges", [](devserver::Fault& f) {
        f.delayMs = 300;
        // The answer names case "0" alone, so anything else in the log has to stay.
        f.answer = nlohmann::json{{"data", {{"processed", {"0"}}}}};
    });
    closeCase("level_up");
    // Waits until the upload has reached the server, so that the next three cases really close
    // while it is in flight and are not part of its body.
    waitForRequests("/api/storage.applyChanges", 1);
    for (int i = 0; i < 3; ++i) closeCase("item_used");
    turnUntil([&] { return pendingIds().size() == 3; });
    EXPECT_EQ(pendingIds(), (std::vector<std::string>{"1", "2", "3"})) << "only the listed case left";
    // The three cases are still waiting here; without the extra turns an upload started by the
    // answer could be missed by the count below.
    settle();
    EXPECT_EQ(received("/api/storage.applyChanges").size(), 1u) << "the answer starts no upload";

    // This close brings id "4" and finds the lock free, so its upload takes the three waiting
    // cases along, oldest first.
    closeCase("level_up");
    turnUntil([&] { return pendingIds().empty(); });
    const auto uploads = received("/api/storage.applyChanges");
    ASSERT_EQ(uploads.size(), 2u);
    const Value body = Value::fromJson(uploads[1].body);
    std::vector<std::string> sent;
    for (const Value& entry : body.asList()) sent.push_back(entry.get("id").asText());
    EXPECT_EQ(sent, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(ServerAPIFixture, RefusedUploadsRemoveNothing) {
    guestSession();
    struct Case {
        const char* code;
        bool window;
    };
    // The flag says whether the refusal opens the error window: a locked session and an expired
    // token do, a lost synchronization does not.
    const Case cases[] = {
        {"api.synchronization_locked", true},
        {"api.access_token_expired", true},
        {"api.synchronization_lost", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The rows share one session, so the collected windows are cleared and the requests are
        // counted from `before` on.
        lost.clear();
        storePendingCases({"8", "9"});
        const size_t before = received("/api/storage.applyChanges").size();
        addFault("/api/storage.applyChanges", [&](devserver::Fault& f) { f.error = c.code; });
        api->applyChanges();
        waitForRequests("/api/storage.applyChanges", before + 1);
        settle();
        EXPECT_EQ(lost, c.window ? std::vector<std::string>{"server_error"} : std::vector<std::string>{});
        // A refusal is an answer without processed ids; dropping the cases here would lose the
        // player's progress.
        EXPECT_EQ(pendingIds(), (std::vector<std::string>{"8", "9"}));
        EXPECT_EQ(received("/api/storage.applyChanges").size(), before + 1) << "a refusal is not sent again";
    }

    // Offline the window no longer shows.
    goOffline();
    addFault("/api/storage.applyChanges",
             [](devserver::Fault& f) { f.error = "api.synchronization_locked"; });
    // The same code opened the window in the first row, so the difference comes from being
    // offline.
    api->applyChanges();
    settle();
    EXPECT_TRUE(lost.empty());
}

TEST_F(ServerAPIFixture, AFailedUploadGoesAgainAfterFiveSecondsWhileOnline) {
    guestSession();
    storePendingCases({"0", "1"});
    addFault("/api/storage.applyChanges", [](devserver::Fault& f) {
        f.drop = true;
        // Two dropped uploads and a third that gets through give three arrivals, and thus two
        // pauses to measure.
        f.count = 2;
    });
    api->applyChanges();
    const std::vector<double> times = arrivalTimes("/api/storage.applyChanges", 3);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_GE(times[1] - times[0], ServerAPI::UPLOAD_RETRY_MS - FRAME) << "not a tight loop of requests";
    EXPECT_GE(times[2] - times[1], ServerAPI::UPLOAD_RETRY_MS - FRAME);
    turnUntil([&] { return pendingIds().empty(); });
    // The dropped uploads left no cases on the server, so the repeats do not count twice.
    EXPECT_EQ(server.cases(RequestBuilder::user_id()).size(), 2u) << "each case reached the server once";

    // Offline a failed upload waits for the next closed case.
    goOffline();
    storePendingCases({"2"});
    addFault("/api/storage.applyChanges", [](devserver::Fault& f) { f.drop = true; });
    const size_t before = received("/api/storage.applyChanges").size();
    api->applyChanges();
    // Waits for the dropped upload to arrive first; otherwise the unchanged count after `settle`
    // could mean that nothing had been sent at all.
    waitForRequests("/api/storage.applyChanges", before + 1);
    settle(400);  // well past the retry pause
    EXPECT_EQ(received("/api/storage.applyChanges").size(), before + 1);
    // The fault was used up by the dropped upload, so the one started by this close gets through
    // and empties the log.
    closeCase("level_up");
    turnUntil([&] { return pendingIds().empty(); });
}

TEST_F(ServerAPIFixture, ThePollHandsOverGiftsClaimsAndPurchases) {
    // A fixed seed keeps whatever is drawn from the injected generator the same in each run.
    injector->map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(1));
    guestSession();
    claims.clear();  // the session's own read gave an empty list
    credits.clear();
    const std::string me = RequestBuilder::user_id();
    server.queueEntries(
        me, "gift",
        nlohmann::json::array({{{"type", "gift"}, {"item_id", "lamp"}, {"amount", 1}, {"sender", "fb-3"}}}));
    server.queueEntries(me, "claim", nlohmann::json::array({{{"item_id", "coins"}, {"amount", 50}}}));
    server.queueEntries(me, "purchase", nlohmann::json::array({{{"item_id", "hard"}, {"amount", 10}}}));
    // The three lists may come in one poll answer or in several, so the wait goes on until all of
    // them have arrived.
    turnUntil([&] {
        return !get<game::GiftsController>()->getGifts().empty() && !claims.empty() && !credits.empty();
    });
    EXPECT_EQ(get<game::GiftsController>()->getGifts()[0]->itemId(), "lamp");
    EXPECT_EQ(claims[0].at(0).get("item_id").toText(), "coins");
    EXPECT_EQ(credits[0].get("amount").toNumber(), 10);
    // A single hand-over each: an entry that the poll has delivered must not come back with the
    // next one.
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_EQ(credits.size(), 1u);
    const auto polls = received("/api/session.getChanges");
    ASSERT_FALSE(polls.empty());
    EXPECT_TRUE(polls.back().header("X-Synchronization"));
}

TEST_F(ServerAPIFixture, ThePollWaitsFiveSecondsAfterAFailureAlsoOffline) {
    // Offline from the start: the version is not answered.
    addFault("/api/system.getVersion", [](devserver::Fault& f) { f.drop = true; });
    startUp();
    ASSERT_TRUE(ServerAPI::offline());
    // Faults on one path are used up in the order they were added: two dropped polls, then one
    // refused with an error, then a normal answer. Four arrivals give three gaps, so the pause is
    // measured after a lost connection as well as after a refusal.
    addFault("/api/session.getChanges", [](devserver::Fault& f) {
        f.drop = true;
        f.count = 2;
    });
    addFault("/api/session.getChanges", [](devserver::Fault& f) { f.error = "api.synchronization_lost"; });
    api->loginToServer();
    EXPECT_TRUE(ServerAPI::playerReady()) << "offline the session starts at once";
    const std::vector<double> times = arrivalTimes("/api/session.getChanges", 4);
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], ServerAPI::POLL_RETRY_MS - FRAME) << "after attempt " << i;
}

TEST_F(ServerAPIFixture, ThePollDefersWhileAnUploadHoldsTheLock) {
    guestSession();
    // The poll after the next one fails and waits 5 s; an upload that the server holds
    // for a while spans that moment.
    addFault("/api/session.getChanges", [](devserver::Fault& f) { f.drop = true; });
    // The second poll is the one that the fault drops; its retry pause is running when the upload
    // starts.
    waitForRequests("/api/session.getChanges", 2);
    storePendingCases({"0"});
    // The server's delay and the virtual clock do not run at the same rate: this hold of 1000 ms
    // has to cover more than POLL_RETRY_MS on the clock, which the assertion further down makes
    // sure of.
    addFault("/api/storage.applyChanges", [](devserver::Fault& f) { f.delayMs = 1000; });
    const double start = static_cast<double>(clock.nowMs());
    api->applyChanges();
    waitForRequests("/api/storage.applyChanges", 1);
    // Counted while the upload is held, after the dropped poll, so any further poll during the
    // lock would raise the number.
    const size_t polls = received("/api/session.getChanges").size();
    turnUntil([&] { return pendingIds().empty(); });
    // A precondition of the next check: had the upload ended before the poll was due, the missing
    // poll would say nothing about the lock.
    ASSERT_GT(static_cast<double>(clock.nowMs()) - start, ServerAPI::POLL_RETRY_MS + FRAME)
        << "the upload was held past the poll's time";
    EXPECT_EQ(received("/api/session.getChanges").size(), polls) << "no poll while the lock is held";
    const double released = static_cast<double>(clock.nowMs());
    waitForRequests("/api/session.getChanges", polls + 1);
    // The waiting poll looks at the lock again in steps of POLL_LOCKED_WAIT_MS, so up to one step
    // can pass after the release; the 1000 ms on top are slack.
    EXPECT_LE(static_cast<double>(clock.nowMs()) - released, ServerAPI::POLL_LOCKED_WAIT_MS + 1000)
        << "the poll comes within its next 2 s step";
}

TEST_F(ServerAPIFixture, TheSessionCanStartAgainButThePollAndOffersRunOnce) {
    // With a long hold the first poll stays open through the whole first part. A second request on
    // that path could then come only from a second poll loop, not from the first one going round
    // again.
    server.setPollHoldMs(20000);
    guestSession();
    const int readyBefore = ready;
    api->sessionInit();
    turnUntil([&] { return ready == readyBefore + 1; });
    api->sessionInit();
    turnUntil([&] { return ready == readyBefore + 2; });
    settle();
    EXPECT_TRUE(ServerAPI::playerReady());
    // One from guestSession and two from the explicit calls.
    EXPECT_EQ(received("/api/session.init").size(), 3u);
    EXPECT_EQ(received("/api/payments.getOffers").size(), 1u);
    EXPECT_EQ(received("/api/session.getChanges").size(), 1u) << "one poll held open, not three";

    // A new context (an in-process restart) has a poll of its own.
    wire();
    api->checkServer();
    api->sessionInit();
    // The held poll of the old context is the first of the two, the new context's own poll the
    // second.
    waitForRequests("/api/session.getChanges", 2);
}

TEST_F(ServerAPIFixture, PurchasesAreConsumedLoggedOrFailed) {
    server.setProducts(
        nlohmann::json::array({{{"product_id", "gold_1"}, {"item_id", "hard"}, {"amount", 10}}}));
    guestSession();
    auto social = get<game::SocialController>();
    const auto payments = std::make_shared<testsupport::FakePayments>();
    // The price text uses a space between the thousands and a comma for the decimals; the journal
    // must show "1 499,50" as 1499.5.
    payments->addProduct({"gold_1", "Gold", "1 499,50", "EUR"});
    // The fake has to be mapped before initOnlyPayment, so that the social controller works with
    // it.
    injector->map<game::IPayments>().toValue(std::static_pointer_cast<game::IPayments>(payments));
    social->initOnlyPayment();
    const auto purchase = [](const char* productId, const char* token) {
        Value p = Value::object();
        p.set("productId", productId);
        p.set("purchaseToken", token);
        p.set("signature", "sig");
        return p;
    };

    api->applyPurchase(purchase("gold_1", "tok-1"));
    turnUntil([&] { return !payments->consumed.empty(); });
    EXPECT_EQ(payments->consumed, std::vector<std::string>{"tok-1"});
    const auto sent = received("/api/payments.applyPurchase");
    ASSERT_EQ(sent.size(), 1u);
    // The signature is part of the purchase but not of the form; platform, token and product id
    // are what the server gets.
    EXPECT_EQ(sent[0].body, "platform=android&purchase_token=tok-1&product_id=gold_1");
    const auto logged =
        std::count_if(journal.lines().begin(), journal.lines().end(), [](const std::string& l) {
            return l.find("log_purchase") != std::string::npos &&
                   l.find("\"amount\":\"1499.5\"") != std::string::npos && l.find("EUR") != std::string::npos;
        });
    EXPECT_EQ(logged, 1) << "the price text is read as a number";
    for (const std::string& line : journal.lines())
        EXPECT_EQ(line.find("tok-1"), std::string::npos) << "the purchase itself stays out of the journal";
    // Crediting is the server's: it lists the purchase for the poll.
    turnUntil([&] { return !credits.empty(); });

    // The server has no such product and refuses the purchase, which must reach the failure
    // callback and leave the token unconsumed.
    api->applyPurchase(purchase("unknown", "tok-2"));
    turnUntil([&] { return purchaseFails == 1; });
    addFault("/api/payments.applyPurchase", [](devserver::Fault& f) { f.error = "api.internal"; });
    api->applyPurchase(purchase("gold_1", "tok-3"));
    turnUntil([&] { return purchaseFails == 2; });
    settle();
    EXPECT_EQ(purchaseFails, 2) << "a refusal fails once";
    EXPECT_EQ(payments->consumed.size(), 1u);

    // A dropped connection is treated differently from a refusal: it takes the game offline and
    // opens the lost-connection path.
    addFault("/api/payments.applyPurchase", [](devserver::Fault& f) { f.drop = true; });
    api->applyPurchase(purchase("gold_1", "tok-4"));
    turnUntil([&] { return !lost.empty(); });
    EXPECT_TRUE(ServerAPI::offline());
}

TEST_F(ServerAPIFixture, PendingPurchasesAreReportedNewestFirstAndKeptUntilAnswered) {
    server.setProducts(
        nlohmann::json::array({{{"product_id", "gold_1"}, {"item_id", "hard"}, {"amount", 10}}}));
    guestSession();
    const auto pending = std::make_shared<game::PendingPurchases>();
    for (const char* token : {"tok-a", "tok-b", "tok-c"}) {
        Value p = Value::object();
        p.set("productId", "gold_1");
        p.set("purchaseToken", token);
        // True means that the token is new to the list; a token it already knows gives false, as
        // at the end of this test.
        EXPECT_TRUE(pending->add(p));
    }
    injector->map<game::ServerAPI>().toValue(api);
    {
        // The order is read from a second list, because takeForReport on `pending` itself would
        // interfere with the reports below.
        game::PendingPurchases order;
        for (const Value& entry : pending->entries()) order.add(entry);
        std::vector<std::string> tokens;
        for (const Value& entry : order.takeForReport())
            tokens.push_back(game::PendingPurchases::tokenOf(entry));
        EXPECT_EQ(tokens, (std::vector<std::string>{"tok-c", "tok-b", "tok-a"})) << "reported newest first";
    }
    // A new command is made for each call, so it cannot itself remember which reports are under
    // way; that has to be kept outside it.
    const auto report = [&] { injector->instantiate<game::ApplyPurchase>()->execute(pending); };

    addFault("/api/payments.applyPurchase", [](devserver::Fault& f) {
        f.drop = true;
        // One drop for each of the three purchases, so that none of the first reports gets an
        // answer.
        f.count = 3;
    });
    report();
    report();  // under way: nothing is sent twice
    turnUntil([&] { return !lost.empty(); });
    settle();
    ASSERT_EQ(pending->entries().size(), 3u) << "a report that did not arrive loses nothing";
    // A newly made list reads its entries from the store, which is how the next start of the game
    // would find them.
    EXPECT_TRUE(game::PendingPurchases().entries().size() == 3u) << "and the list is kept for the next start";

    server.clearFaults();
    // The dropped reports put the game offline; the flag is set back by hand to play a connection
    // that has returned.
    game::ServerLink::state().offline = false;
    report();
    turnUntil([&] { return pending->empty(); });
    // Each goes in a request of its own, without waiting: they may arrive in any order.
    std::multiset<std::string> last;
    const auto requests = received("/api/payments.applyPurchase");
    ASSERT_GE(requests.size(), 3u);
    // Earlier, dropped reports may stand in the list too, so the last three requests are compared.
    // The token is cut out as five characters, such as "tok-a", and a multiset leaves the order
    // open.
    for (size_t i = requests.size() - 3; i < requests.size(); ++i)
        last.insert(requests[i].body.substr(requests[i].body.find("tok-"), 5));
    EXPECT_EQ(last, (std::multiset<std::string>{"tok-a", "tok-b", "tok-c"}));
    EXPECT_TRUE(game::PendingPurchases().empty());
    Value again = Value::object();
    again.set("purchaseToken", "tok-b");
    // The list is empty by now and still refuses "tok-b", so answered tokens are remembered apart
    // from the open entries.
    EXPECT_FALSE(pending->add(again))
        << "an answered purchase listed by the store again is not reported again";
}

TEST_F(ServerAPIFixture, AGiftAnswerReachesTheCallerAsAOneElementList) {
    guestSession();
    std::vector<Value> answers;
    api->sendPresentToFriend("fb-77", "lamp", "gift", [&](const Value& list) { answers.push_back(list); });
    turnUntil([&] { return !answers.empty(); });
    // The callback gets the whole answer wrapped in a list, even for a single gift that the server
    // did not grant.
    EXPECT_EQ(answers[0].toJson(), R"([{"data":{"success":false}}])");
    // The caller gives no amount; the request always asks for 1.
    EXPECT_EQ(received("/api/users.sendGift")[0].body, "auth_key=fb-77&type=gift&item_id=lamp&amount=1");

    const size_t reportsBefore = server.reports().size();
    addFault("/api/users.sendGift", [](devserver::Fault& f) { f.drop = true; });
    api->sendPresentToFriend("fb-77", "lamp", "gift", [&](const Value& list) { answers.push_back(list); });
    // The callback stays silent on a failure, so the test waits for the error report that reaches
    // the server instead.
    turnUntil([&] { return server.reports().size() > reportsBefore; });
    settle();
    EXPECT_EQ(answers.size(), 1u) << "a failure only reports";
    // A lost gift does not take the game offline, unlike the lost purchase report above.
    EXPECT_FALSE(ServerAPI::offline());
}

TEST_F(ServerAPIFixture, ALogoutSendsTheChangeLogAndRestartsOnceItsAnswerIsIn) {
    guestSession();
    // Lets the uploads of the session start finish, so that they do not mix with the count taken
    // below.
    settle();
    int hardRestarts = 0;
    // The mapped restart just counts its calls, which makes the moment of the restart visible
    // without leaving the test.
    injector->map<game::HardRestart>(game::HARD_RESTART).toValue(std::make_shared<game::HardRestart>([&] {
        ++hardRestarts;
    }));
    const auto social = std::make_shared<game::SocialController>();
    social->inject(*injector);
    game::SocialController::storeSocialNetwork("fb_mobile");
    const size_t uploadsBefore = received("/api/storage.applyChanges").size();
    closeCase("level_up");
    social->logout();
    EXPECT_EQ(hardRestarts, 0) << "the progress not sent yet goes first";
    // The stored network is forgotten at once, although the restart still waits for the upload.
    EXPECT_EQ(game::SocialController::getSocialNetwork(), "");
    turnUntil([&] { return hardRestarts == 1; });
    EXPECT_TRUE(pendingIds().empty()) << "the server processed the case before the restart";
    // Closing the case and logging out add one upload between them, so the case is not sent twice.
    EXPECT_EQ(received("/api/storage.applyChanges").size(), uploadsBefore + 1);
}
