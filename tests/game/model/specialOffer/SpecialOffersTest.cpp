/*
 * Drives the special-offer manager on the map screen under a clock the tests move by hand, and
 * checks which offers run, wait, end, come back and open a window. A test configures offers as
 * JSON, writes the table rows the player is to have, and only then makes the manager, which
 * decides at its start-up from what it finds there. Credits, completed quests, screen changes,
 * server resets and ticks then push it on, and the result is read from its lists, the stored rows,
 * the window stack and queue and the pending change log. The last three tests need no manager:
 * they check the window mediator's static helpers for the countdown, the crossed-out price and the
 * character pack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GlobalConst.h"
#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/QuestTableRecord.h"
#include "game/model/dataStorage/table/SpecialOfferTableRecord.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/specialOffer/SpecialOffer.h"
#include "game/model/specialOffer/SpecialOfferWindowFactory.h"
#include "game/model/specialOffer/SpecialOffers.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/view/controlMenu/HudFixture.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowMediator.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace {

using namespace game;
using platform::core::Value;
using json = hudtest::json;

// In milliseconds, the unit of the clock and of the stored start and end times. Configured
// durations and cooldowns are in hours, so an offer of duration 1 is over once the clock has moved
// by this much.
constexpr double HOUR = 3600000;

// A window of the test pack standing for an offer's window.
class OfferWindow : public windowtest::PackWindow {
public:
    explicit OfferWindow(std::shared_ptr<SpecialOffer> offer)
        : PackWindow("app:/win/window_special_offer.zip", false, true, false), shown(std::move(offer)) {}
    // Read back by the factory's second callback and by listedWindows() to tell which offer a
    // window belongs to.
    std::shared_ptr<SpecialOffer> shown;
};

// A stored row of any table by its key.
class Row : public DataSource {
public:
    // The table is kept by reference and must outlive the row; the key is the row's own.
    Row(const DataTableType& table, std::vector<Value> key) : _table(table), _key(std::move(key)) {}
    const DataTableType& dataStorageTable() const override { return _table; }
    std::vector<Value> dataStorageLocation() const override { return _key; }

private:
    const DataTableType& _table;
    std::vector<Value> _key;
};

// One entry of the "specialoffer" configuration. Cooldowns are left out, so an offer that ends
// does not come back unless the test adds showAfterTime or showAfterPurchase.
json offer(const std::string& name, const std::string& type, double duration, int priority = 0,
           const std::string& value = "") {
    // The tests count on both derived names: crediting "chest_harbour" buys the offer "harbour",
    // and a start of "a" is logged as "sku.a".
    json entry = {{"name", name},         {"itemID", "chest_" + name}, {"sku", "sku." + name},
                  {"duration", duration}, {"priority", priority},      {"onEvent", {{"type", type}}}};
    // Only quest offers carry a value; the payment and return offers have just a type.
    if (!value.empty()) entry["onEvent"]["value"] = value;
    return entry;
}

// Keeps one manager per test and the helpers that write what it reads at start-up and read what it
// did.
struct SpecialOffersTest : hudtest::HudFixture {
    int changes = 0;
    platform::mvc::ScopedConnection changed;

    void SetUp() override {
        HudFixture::SetUp();
        // The mappings here are added only where the fixture's context does not have them yet.
        if (!in.hasMapping<NtfAddInAppItem>()) in.map<NtfAddInAppItem>().asSingleton();
        if (!in.hasMapping<NtfQuestCompleted>()) in.map<NtfQuestCompleted>().asSingleton();
        if (!in.hasMapping<NtfPlayRoomSkillLevelUp>()) in.map<NtfPlayRoomSkillLevelUp>().asSingleton();
        if (!in.hasMapping<NtfApplicationScreenChanged>())
            in.map<NtfApplicationScreenChanged>().asSingleton();
        if (!in.hasMapping<SpecialOffers>()) in.map<SpecialOffers>().asSingleton();
        // This is the path OfferWindow names as its pack, so the window finds a pack to load.
        installPack("win/window_special_offer.zip", windowtest::windowPack());
        mediators->map<OfferWindow>().toMediator<windowtest::PackWindowMediator>();
        in.map<SpecialOfferWindowFactory>().toValue(std::make_shared<SpecialOfferWindowFactory>(
            "window_special_offer",
            [](const std::shared_ptr<SpecialOffer>& shown) { return std::make_shared<OfferWindow>(shown); },
            [](const IWindow& window) -> std::shared_ptr<SpecialOffer> {
                const auto* shown = dynamic_cast<const OfferWindow*>(&window);
                // Null for a window that shows no offer, which keeps other windows on the stack
                // from being taken for an offer's.
                return shown ? shown->shown : nullptr;
            }));
    }
    void TearDown() override {
        // The listener goes first, so nothing the manager does while being destroyed is counted;
        // the manager goes before the fixture takes down the context it was made from.
        changed.reset();
        if (manager) manager->destroy();
        manager.reset();
        HudFixture::TearDown();
    }
    // The player on the map with these offers configured (the manager not made yet).
    void configure(const json& offers) {
        start("level", "1", 1, json{{"specialoffer", offers}});
        enter(LocationType::MAP);
    }
    std::shared_ptr<SpecialOffers> manager;
    // The first call makes and starts the manager, so rows that should count at start-up must be
    // stored before it. The listener is added after register_(), so offers opened by the start-up
    // itself leave `changes` at 0.
    SpecialOffers& offers() {
        if (!manager) {
            manager = in.getInstance<SpecialOffers>();
            // Started once, whether or not this context runs its services' start-ups.
            manager->register_();
            changed = manager->offersChangedSignal().add([this] { ++changes; });
        }
        return *manager;
    }
    // Searches the configured offers whether they run or not; null when none has the name.
    std::shared_ptr<SpecialOffer> named(const std::string& name) {
        for (const auto& each : offers().offers())
            if (each->name() == name) return each;
        return nullptr;
    }
    std::vector<std::string> names(const std::vector<std::shared_ptr<SpecialOffer>>& list) {
        std::vector<std::string> result;
        for (const auto& each : list) result.push_back(each->name());
        return result;
    }
    std::shared_ptr<SpecialOfferTableRecord> stored(const std::string& name) {
        auto record = std::static_pointer_cast<SpecialOfferTableRecord>(
            in.getInstance<DataStorage>()->getRecord(Row(DataTableType::SPECIAL_OFFER, {name})));
        // Also runs for a row that exists already, and the tests rely on its values surviving:
        // they write the start time through one call and read it back through another.
        record->createRecord();
        return record;
    }
    // Stores whether the player has ever paid and makes that row the one the context hands out,
    // replacing an earlier mapping. Payment offers look at it during start-up, so call it before
    // offers().
    std::shared_ptr<UserMetricsTableRecord> metrics(bool paid) {
        auto record = std::static_pointer_cast<UserMetricsTableRecord>(
            in.getInstance<DataStorage>()->getRecord(Row(DataTableType::USER_METRICS, {"me"})));
        record->createRecord();
        record->setHasPurchase(paid);
        if (in.hasMapping<UserMetricsTableRecord>()) in.unmap<UserMetricsTableRecord>();
        in.map<UserMetricsTableRecord>().toValue(record);
        return record;
    }
    // As a double, to be compared directly with the stored start and end times.
    double now() const { return static_cast<double>(clock.nowMs()); }
    // Announces a purchased item as the shop would, by its item id and a payment id; no sku is
    // given, so an offer can be matched only by its chest.
    void credit(const std::string& item) {
        Value record = Value::object();
        record.set("payment_id", "p-" + item);
        record.set("item_id", item);
        in.getInstance<NtfAddInAppItem>()->dispatch(record);
    }
    // Ticks the manager `count` times, a second of the clock apart.
    void ticks(int count) {
        // The clock moves before the tick: after an advance of one hour, ticks(1) runs the manager
        // at one hour and one second.
        for (int i = 0; i < count; ++i) {
            clock.advance(1000);
            offers().tick();
        }
    }
    std::vector<std::shared_ptr<SpecialOffer>> listedWindows() {
        std::vector<std::shared_ptr<SpecialOffer>> shown;
        // A window that cannot open yet sits in the queue, so both lists are searched, open
        // windows first.
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& window : *list)
                if (const auto* offerWindow = dynamic_cast<const OfferWindow*>(window.get()))
                    shown.push_back(offerWindow->shown);
        return shown;
    }
    // The pending change-log cases of one type: their `offer_id`s.
    std::vector<std::string> cases(const std::string& type) {
        std::vector<std::string> ids;
        const Value actions = platform::runtime::LocalStoreRegistry::current()
                                  .open(GlobalConst::STORE_NAME)
                                  ->getTracked("statistic")
                                  .get("actions");
        // Nothing logged yet leaves no list, and the result is then empty.
        if (actions.isList())
            for (const Value& entry : actions.asList())
                if (entry.get("context").get("@type").toText() == type)
                    ids.push_back(entry.get("context").get("offer_id").toText());
        return ids;
    }
};

// One credit triggers all five payment offers. The three of priority 0 take the places in
// configured order; e with priority 1 then waits ahead of d with 2, since the lower number goes
// first.
TEST_F(SpecialOffersTest, AtMostThreeRunTheOthersWaitByPriorityAndAnEndStartsTheFirstWaiting) {
    json list = json::array({offer("a", "payment", 1), offer("b", "payment", 10), offer("c", "payment", 10),
                             offer("d", "payment", 10, 2), offer("e", "payment", 10, 1)});
    // Only a may return, one hour after its end.
    list[0]["showAfterTime"] = 1;
    configure(list);
    // Without an earlier purchase the payment offers stay closed at start-up and need the credit
    // below.
    metrics(false);
    offers();
    EXPECT_TRUE(offers().getActiveOffers().empty());
    credit("hard");
    EXPECT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(names(offers().waitingOffers()), (std::vector<std::string>{"e", "d"}));
    // One signal for each start; joining the waiting list sends none.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(cases("special_offer_started"), (std::vector<std::string>{"sku.a", "sku.b", "sku.c"}));

    changes = 0;
    clock.advance(static_cast<int64_t>(HOUR));
    // One hour and one second after the start, a's single hour is over while b and c have nine
    // left. Its end and e's start in the same tick make one signal together.
    ticks(1);
    EXPECT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"b", "c", "e"}));
    EXPECT_EQ(names(offers().waitingOffers()), (std::vector<std::string>{"d"}));
    EXPECT_EQ(changes, 1);
    // An end is logged under the offer's name, while the start above is logged under its sku.
    EXPECT_EQ(cases("special_offer_ended"), (std::vector<std::string>{"a"}));
    // A start time of -1 with an end time set is how a row says that the offer has ended.
    EXPECT_EQ(stored("a")->start_time(), -1);
    EXPECT_EQ(stored("a")->end_time(), now());

    // Its cooldown passes while three run: it waits, once however many ticks go by.
    clock.advance(static_cast<int64_t>(HOUR));
    ticks(10);
    // With priority 0 a goes ahead of d. Waiting again changes no running offer, so the count
    // stays at 1.
    EXPECT_EQ(names(offers().waitingOffers()), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(changes, 1);
}

// Quest 9.9 is not completed here, so only a cooldown can open these offers. An unbought one waits
// showAfterTime, a bought one showAfterPurchase, both counted from its end; an offer with neither
// stays closed.
TEST_F(SpecialOffersTest, AnEndedOfferComesBackAfterItsCooldownByPurchaseAndNeverWithoutOne) {
    json list = json::array(
        {offer("unbought", "quest_complete", 5, 0, "9.9"), offer("early", "quest_complete", 5, 0, "9.9"),
         offer("bought", "quest_complete", 5, 0, "9.9"), offer("never", "quest_complete", 5, 0, "9.9")});
    for (int i = 0; i < 3; ++i) list[i]["showAfterTime"] = 2;
    // The bought offer has both cooldowns. Having ended 3 hours ago it would be back at once by
    // the 2-hour one, so its absence at first shows that the 5-hour one is used.
    list[2]["showAfterPurchase"] = 5;
    configure(list);
    const struct {
        const char* name;
        bool buyed;
        double endedAgo;
    } rows[] = {{"unbought", false, 3 * HOUR},
                {"early", false, HOUR},
                {"bought", true, 3 * HOUR},
                {"never", false, 100 * HOUR}};
    for (const auto& row : rows) {
        const auto record = stored(row.name);
        record->setBuyed(row.buyed);
        record->setStart_time(-1);
        record->setEnd_time(now() - row.endedAgo);
    }
    // At start-up only "unbought" is past its cooldown: 3 hours against 2.
    EXPECT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"unbought"}));
    EXPECT_FALSE(named("never")->canRestart());
    clock.advance(static_cast<int64_t>(HOUR));
    ticks(1);
    // "early" ended 1 hour before the start, so it is now 2 hours and a second past its end.
    EXPECT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"unbought", "early"}));
    clock.advance(static_cast<int64_t>(HOUR));
    ticks(1);
    // "bought" has now passed 3 + 2 hours, just over its 5. The first two last 5 hours each and
    // are still running.
    EXPECT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"unbought", "early", "bought"}));
    // Coming back does not erase the earlier purchase.
    EXPECT_TRUE(stored("bought")->buyed());
    EXPECT_FALSE(named("never")->active());
}

// The stored purchase opens it during start-up, with no credit in this session.
TEST_F(SpecialOffersTest, ThePaymentOfferOpensAtStartForAPlayerWhoHasPaidBefore) {
    configure(json::array({offer("first_payment", "payment", 48)}));
    metrics(true);
    EXPECT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"first_payment"}));
}

// The offer starts with the credit, but its window is held back until the player has left the map
// and come back.
TEST_F(SpecialOffersTest, AFirstCreditOnTheMapShowsThePaymentOfferOnlyAfterTheMapIsEnteredAgain) {
    configure(
        json::array({offer("first_payment", "payment", 48), offer("other", "quest_complete", 1, 0, "9.9")}));
    metrics(false);
    offers();
    credit("hard");
    ASSERT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"first_payment"}));
    EXPECT_TRUE(listedWindows().empty());
    // Another map load before the map was left shows nothing either.
    screen->dispatchScreenReady();
    EXPECT_TRUE(listedWindows().empty());
    enter(LocationType::PLAYER_ROOM);
    // The manager hears of the screen change while the player's room is the current screen;
    // leaving the map opens no window by itself.
    in.getInstance<NtfApplicationScreenChanged>()->dispatch(nullptr);
    EXPECT_TRUE(listedWindows().empty());
    enter(LocationType::MAP);
    // A turn after the load, behind the map's own greeting.
    EXPECT_TRUE(listedWindows().empty());
    ASSERT_TRUE(until([&] { return listedWindows().size() == 1; }));
    EXPECT_EQ(listedWindows()[0]->name(), "first_payment");
    // Showing the window also stores the time, which later marks the player as one who has been
    // shown an offer and may get a return offer.
    EXPECT_GT(platform::runtime::LocalStoreRegistry::current()
                  .open(GlobalConst::STORE_NAME)
                  ->get(SpecialOffers::STORE_SHOWN_TIME)
                  .toNumber(),
              0);
}

// "first" has the lowest priority number but ended an hour ago and is no longer fresh, so "soon"
// with 1 wins over "late" with 5. Only one return offer opens although there is room for three.
TEST_F(SpecialOffersTest, AReturningPlayerWithNothingRunningGetsTheFreshReturnOfferOfLowestPriority) {
    configure(json::array(
        {offer("late", "return", 24, 5), offer("soon", "return", 24, 1), offer("first", "return", 24, 0)}));
    const auto first = stored("first");
    first->setStart_time(-1);
    first->setEnd_time(now() - HOUR);
    platform::runtime::LocalStoreRegistry::current()
        .open(GlobalConst::STORE_NAME)
        ->set(SpecialOffers::STORE_SHOWN_TIME, now() - 10 * HOUR);
    EXPECT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"soon"}));
    // It was started inside register_(), before the listener was added.
    EXPECT_EQ(changes, 0);
}

// The offer would qualify in the test above; here no shown time is stored, so nothing opens.
TEST_F(SpecialOffersTest, NoReturnOfferForAPlayerWhoHasNeverBeenShownAnOffer) {
    configure(json::array({offer("soon", "return", 24, 1)}));
    EXPECT_TRUE(offers().getActiveOffers().empty());
}

// A reset reaches an offer only if its end, or its start while it runs, lies before the reset date
// and the requirement is met. Ended offers become fresh, a running one starts over from now.
TEST_F(SpecialOffersTest, ServerResetsMakeEndedOffersFreshAndRestartRunningOnesKeepingThePurchase) {
    configure(json::array(
        {offer("ended", "quest_complete", 5, 0, "9.9"), offer("recent", "quest_complete", 5, 0, "9.9"),
         offer("running", "quest_complete", 5, 0, "9.9"), offer("paid", "quest_complete", 5, 0, "9.9")}));
    metrics(false);
    for (const char* name : {"ended", "recent", "paid"}) {
        stored(name)->setStart_time(-1);
        stored(name)->setEnd_time(now() - 2 * HOUR);
    }
    // Ended after its reset date of an hour ago, so that reset must leave it alone.
    stored("recent")->setEnd_time(now());
    const auto running = stored("running");
    running->setBuyed(true);
    running->setStart_time(now() - HOUR);
    running->setEnd_time(-1);
    offers();
    clock.advance(1000);
    // The times are doubles, which std::to_string writes with six decimals, such as
    // 3600000.000000; JSON reads that as a number. The last two entries name an unknown offer and
    // an unknown requirement and must be passed over.
    Value orders = Value::fromJson(R"([
        {"offer_id": "ended", "reset_requirements": "all", "reset_date": )" +
                                   std::to_string(now() - HOUR) + R"(},
        {"offer_id": "recent", "reset_requirements": "all", "reset_date": )" +
                                   std::to_string(now() - HOUR) + R"(},
        {"offer_id": "running", "reset_requirements": "offer_buyed", "reset_date": )" +
                                   std::to_string(now()) + R"(},
        {"offer_id": "paid", "reset_requirements": "paid", "reset_date": )" +
                                   std::to_string(now()) + R"(},
        {"offer_id": "nobody", "reset_requirements": "all", "reset_date": 1},
        {"offer_id": "ended", "reset_requirements": "someday", "reset_date": 1}])");
    offers().resetOffersBuyServer(orders);
    EXPECT_TRUE(named("ended")->isFresh());
    EXPECT_FALSE(named("recent")->isFresh());
    EXPECT_EQ(stored("running")->start_time(), now());
    EXPECT_TRUE(stored("running")->buyed());
    // Its date would allow the reset, but neither the player nor the row has a purchase, so the
    // requirement "paid" is not met.
    EXPECT_FALSE(named("paid")->isFresh());
    // Only the resets that took effect are logged.
    EXPECT_EQ(cases("special_offer_reseted"), (std::vector<std::string>{"ended", "running"}));
}

// The offer opens at start-up through the earlier purchase. Crediting "hard" matches no chest and
// changes nothing; "chest_harbour" is the offer's itemID, so it ends the offer hours early and
// marks it bought.
TEST_F(SpecialOffersTest, TheChestOfARunningOfferCreditedByAnyProductEndsItBought) {
    configure(json::array({offer("harbour", "payment", 24)}));
    metrics(true);
    ASSERT_TRUE(named("harbour")->active());
    credit("hard");
    EXPECT_TRUE(named("harbour")->active());
    credit("chest_harbour");
    EXPECT_FALSE(named("harbour")->active());
    EXPECT_TRUE(stored("harbour")->buyed());
    EXPECT_TRUE(offers().getActiveOffers().empty());
    EXPECT_EQ(cases("special_offer_buyed"), (std::vector<std::string>{"harbour"}));
}

// "case_1.1.4" splits at its first dot into case_1 and quest 1.4. In "1.2" the part before the dot
// is no case name, so the whole value is the quest and the case is case_1; "case_" has no dot and
// is kept whole the same way.
TEST_F(SpecialOffersTest, AQuestValueNamesItsCaseOnlyWithACaseNameBeforeTheFirstDot) {
    const struct {
        const char* value;
        const char* caseId;
        const char* quest;
    } values[] = {{"1.2", "case_1", "1.2"},
                  {"case_1.1.4", "case_1", "1.4"},
                  {"case_2.2.1", "case_2", "2.1"},
                  {"7", "case_1", "7"},
                  {"case_", "case_1", "case_"}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.value);
        const auto named = SpecialOffer::questOf(v.value);
        EXPECT_EQ(named.first, v.caseId);
        EXPECT_EQ(named.second, v.quest);
    }
    // At start-up both forms find their stored quest.
    configure(json::array({offer("plain", "quest_complete", 5, 0, "1.2"),
                           offer("dotted", "quest_complete", 5, 0, "case_1.1.4"),
                           offer("open", "quest_complete", 5, 0, "1.3")}));
    // Quest 1.3 gets no completed row, which keeps "open" closed below.
    for (const char* quest : {"1.2", "1.4"}) {
        auto record = std::static_pointer_cast<QuestTableRecord>(
            in.getInstance<DataStorage>()->getRecord(Row(DataTableType::QUEST, {"case_1", quest})));
        record->createRecord();
        record->setState("completed");
    }
    EXPECT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"plain", "dotted"}));
}

// The quests completed here belong to case_1, so 1.4 opens "dotted" but not "other_case", which
// names the same quest in case_2.
TEST_F(SpecialOffersTest, AQuestCompletedInPlayOpensTheOffersNamingItInEitherForm) {
    configure(json::array({offer("plain", "quest_complete", 5, 0, "1.2"),
                           offer("dotted", "quest_complete", 5, 0, "case_1.1.4"),
                           offer("other_case", "quest_complete", 5, 0, "case_2.1.4")}));
    offers();
    const auto quest = [](const std::string& name) {
        return std::make_shared<Quest>(std::make_shared<QuestAsset>(
            recordtest::scope("case_1"), recordtest::json(R"({"name": ")" + name + R"("})"),
            QuestAsset::Location{Value("case_1")}));
    };
    const auto completed = in.getInstance<NtfQuestCompleted>();
    completed->dispatch(quest("1.3"));
    EXPECT_TRUE(offers().getActiveOffers().empty());
    completed->dispatch(quest("1.4"));
    EXPECT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"dotted"}));
    completed->dispatch(quest("1.2"));
    // "dotted" is already running, so completing its quest again neither starts it twice nor sends
    // a third signal.
    completed->dispatch(quest("1.4"));
    EXPECT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"dotted", "plain"}));
    EXPECT_EQ(changes, 2);
}

// "one" is already running at start-up. "two" ended five seconds short of an hour ago with a
// cooldown of one hour, so it comes back during the ten ticks, while the window of "one" is still
// open.
TEST_F(SpecialOffersTest, AnOfferStartedWhileAnOfferWindowIsUpOpensNoSecondWindowAndIsShownLater) {
    json list = json::array(
        {offer("one", "quest_complete", 5, 0, "9.9"), offer("two", "quest_complete", 5, 0, "9.9")});
    list[1]["showAfterTime"] = 1;
    configure(list);
    const auto first = stored("one");
    first->setStart_time(now() - 1000);
    first->setEnd_time(-1);
    const auto second = stored("two");
    second->setStart_time(-1);
    second->setEnd_time(now() - HOUR + 5000);
    offers().showOfferWindow();
    ASSERT_TRUE(until([&] { return windows->windowsStack().size() == 1; }));
    // Marked by hand, so that the later request moves on to "two" instead of showing "one" again.
    named("one")->setShowedInSession(true);
    ticks(10);
    ASSERT_EQ(names(offers().getActiveOffers()), (std::vector<std::string>{"one", "two"}));
    // Counts the queue as well, so the window for "two" is not merely waiting behind the first.
    ASSERT_EQ(listedWindows().size(), 1u);
    EXPECT_EQ(listedWindows()[0]->name(), "one");
    // A second request for a shown offer adds nothing; once its window is gone the next
    // request shows the other.
    windows->removeWindow(windows->windowsStack().front());
    offers().showOfferWindow();
    ASSERT_EQ(listedWindows().size(), 1u);
    EXPECT_EQ(listedWindows()[0]->name(), "two");
}

// The time left is in milliseconds: 3725000 is 1 hour, 2 minutes and 5 seconds. Time already past
// is shown as zero, not as a negative countdown.
TEST(SpecialOfferWindow, TheCountdownShowsTheTitleFourBlanksAndHoursMinutesSeconds) {
    const double left = (3600 + 2 * 60 + 5) * 1000.0;
    EXPECT_EQ(SpecialOfferWindowMediator::timerText("Ends in", left), "Ends in    01:02:05");
    EXPECT_EQ(SpecialOfferWindowMediator::timerText("Ends in", left - 1000), "Ends in    01:02:04");
    EXPECT_EQ(SpecialOfferWindowMediator::timerText("Ends in", -5000), "Ends in    00:00:00");
}

// A comma counts as the decimal point and a grouping space is dropped, so "1 490,00" is 1490 and
// doubles to "2980". Whole results have no decimals and others are not rounded to cents, hence the
// long form of 0.99 times 3. A currency sign or an empty text gives no old price.
TEST(SpecialOfferWindow, TheCrossedOutPriceIsThePriceTimesTheDiscountWrittenPlainly) {
    const struct {
        const char* price;
        double discount;
        std::optional<std::string> expected;
    } prices[] = {{"149", 2, "298"},
                  {"149", 2.5, "372.5"},
                  {"75,00", 3, "225"},
                  {"1 490,00", 2, "2980"},
                  {"0.99", 3, "2.9699999999999998"},
                  {"$4.99", 2, std::nullopt},
                  {"", 2, std::nullopt}};
    for (const auto& p : prices) {
        SCOPED_TRACE(p.price);
        EXPECT_EQ(SpecialOfferWindowMediator::oldPrice(p.price, p.discount), p.expected);
    }
}

// An app: address or a relative path is accepted as long as it does not climb with ".."; absolute
// paths and the other schemes are refused.
TEST(SpecialOfferWindow, ACharacterPackComesOnlyFromAPlainPathOfTheGameOrTheStorage) {
    const struct {
        const char* source;
        bool accepted;
    } sources[] = {{"app:/common/x1/character_inspector_vera.zip", true},
                   {"characters/keeper_mira.zip", true},
                   {"../characters/keeper_mira.zip", false},
                   {"app:/../secrets.zip", false},
                   {"/etc/passwd", false},
                   {"file:///etc/passwd", false},
                   {"http://example.org/char.zip", false}};
    for (const auto& s : sources) {
        SCOPED_TRACE(s.source);
        EXPECT_EQ(SpecialOfferWindowMediator::acceptedCharacterSource(s.source), s.accepted);
    }
}

}  // namespace
