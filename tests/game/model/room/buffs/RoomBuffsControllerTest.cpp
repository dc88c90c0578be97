/*
 * Checks the daily help a player gives to friends: how many visits and helps are left, when they
 * renew, what a help pays and what it sends to the server. The fixture builds the player's
 * profile, the friends and the data storage around a loopback server, then makes the controller
 * last, once the tables are ready and the clock stands on the player's first day. Tests act
 * through the controller and look at the results from several sides: its counters, the pickups and
 * property changes recorded by listeners, the request bodies the server received and the
 * statistics kept in the local store. A restart of the game is played by replacing the controller
 * over the same tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/APIDataBase/ServerAPIFixture.h"
#include "game/GlobalConst.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/RoomBuffsFriendsTableRecord.h"
#include "game/model/gifts/Gift.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/ProfileFixture.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/model/room/buffs/RoomBuffsDataSource.h"
#include "game/model/screens/ScreensFixture.h"
#include "game/model/social/FriendsController.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/DeliveredItems.h"

using namespace game;
using platform::core::Value;

namespace {

// Milliseconds for a full hour of a UTC day. Two results differ by the real time between them:
// noon on 10 March and 8:00 on 11 March are 20 hours apart, or 72000000 ms.
int64_t utcMs(int year, int month, int day, int hour) {
    return (platform::core::daysFromCivil(year, month, day) * 24 + hour) * 3600000LL;
}

// The friends' help over the player's profile and the game-server client against the
// loopback server, in a guest session, with the friends "fb-2" (level 2) and "fb-3"
// (level 3) known to the server.
struct RoomBuffsTest : protocoltest::ServerAPIFixture {
    profiletest::ProfileWiring wiring;
    testsupport::DeliveredItems delivered;
    // One entry per pickup request, written as kind, quantity and life with the fraction cut: "exp
    // 5 2".
    std::vector<std::string> drops;
    // Names of the properties the controller reported as changed, in order, with repeats kept.
    std::vector<std::string> changes;
    // The listeners write into this fixture through a captured this, so the connections are held
    // here and dropped first in TearDown.
    std::vector<platform::mvc::ScopedConnection> listening;

    void SetUp() override {
        ServerAPIFixture::SetUp();
        clock.setNow(utcMs(2027, 3, 10, 12));
        auto& in = *injector;
        in.map<ServerAPI>().toValue(api);
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(11));
        in.map<Assets>().toValue(std::make_shared<screenstest::FakeAssets>());
        in.map<AssetEnvironmentRoot>().asSingleton();
        in.map<Platform>().toValue(const_cast<Platform&>(Platform::ANDROID));
        in.map<Environment>().toSingleton<EnvironmentAndroid>();
        // The profile's game timer runs on the display list's frames.
        in.map<platform::display::DisplayList>().toValue(
            std::make_shared<platform::display::DisplayList>(1334, 750));
        wiring.wire(in, clock);
        guestSession();
        in.map<CommonAssets>().asSingleton();
        const auto common = in.getInstance<CommonAssets>();
        common->remove();
        // Hands the project text over as a delivered resource under the project alias, which makes
        // the common assets ready without a download.
        common->resourcesComplete(
            {{CommonAssets::PROJECT_ALIAS,
              delivered.make<RequestJsonResourceItem>("app-storage:/common/_project.json",
                                                      ResourceType::REQUEST_JSON, project())}});
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // half-loaded profile. TearDown still runs.
        ASSERT_TRUE(common->ready()) << common->error();
        ASSERT_TRUE(in.hasMapping<UserExpirience>());
        listening.push_back(in.getInstance<NtfGenerateDropItem>()->add(
            [this](const std::string& kind, uint32_t quantity, double life) {
                drops.push_back(kind + " " + std::to_string(quantity) + " " +
                                std::to_string(static_cast<int>(life)));
            }));
        // The levels matter to the decor test: a level 2 friend may get fewer kinds of activator
        // than a level 3 one.
        get<FriendsController>()->initSocialFriends(Value::fromJson(
            R"([{"auth_key": "fb-2", "profile": {"level": 2}}, {"auth_key": "fb-3", "profile": {"level": 3}}])"));
        get<FriendsController>()->setFriendsAuthKeys({"fb-2", "fb-3"});
        // The tables are read once the storage is ready.
        turnUntil([&] { return get<DataStorage>()->dataStorageReady(); });
        // A new record's last visit is the moment the process set its tables up: the
        // player's first day is that day.
        clock.setNow(static_cast<int64_t>(DataTableType::setUpTime()));
        // Mapped only now because the controller compares the current day with the stored one when
        // it starts. The watch() call below then makes the instance, so the clock and the tables
        // have to be in place before it.
        in.map<RoomBuffsController>().asSingleton();
        watch();
    }
    // Undoes SetUp from the outside in: the listeners go first, then the profile wiring, and the
    // base fixture with its injector last.
    void TearDown() override {
        listening.clear();
        wiring.unwire();
        ServerAPIFixture::TearDown();
    }

    // The profile tests' data with a first level out of reach, so that a help's
    // experience raises no level (whose rewards would fly as pickups too).
    static std::string project() {
        std::string text = profiletest::PROJECT;
        const std::string first = R"({"name": "1", "experience": 50,)";
        // If the test data no longer held this exact text, find would give npos and replace would
        // throw std::out_of_range, so a change in the data's wording can't silently leave the low
        // first level in place.
        text.replace(text.find(first), first.size(), R"({"name": "1", "experience": 50000,)");
        return text;
    }
    // Asks the injector each time. A reference kept across startAt() would still point at the
    // controller of the earlier start.
    std::shared_ptr<RoomBuffsController> buffs() { return get<RoomBuffsController>(); }
    // The signal belongs to one controller instance, so this has to be called again for each new
    // one. It also creates the instance if nothing has asked for it yet.
    void watch() {
        listening.push_back(
            buffs()->propertyChangedSignal.add([this](const std::string& name) { changes.push_back(name); }));
    }
    // The next start of the game at `nowMs`: the controller is made again over the same tables.
    void startAt(int64_t nowMs) {
        // The time is moved before the controller is replaced, since the new one decides on the
        // renewal by the clock it finds. Unmapping drops the old singleton, and watch() makes the
        // new one at once.
        clock.setNow(nowMs);
        injector->unmap<RoomBuffsController>();
        injector->map<RoomBuffsController>().asSingleton();
        watch();
    }
    // Reaches the stored record behind the controller's back, so a test can write a list of places
    // that no help of its own produced.
    std::shared_ptr<RoomBuffsFriendsTableRecord> friendRecord(const std::string& id) {
        return std::static_pointer_cast<RoomBuffsFriendsTableRecord>(
            get<DataStorage>()->getRecord(RoomBuffsDataSource(id)));
    }
    int soft() { return get<UserSoftCurrencyValue>()->softCurrencyValue(); }
    int experience() { return get<UserExpirience>()->experience(); }
    // Bodies of the present requests the server has received so far. Requests still under way are
    // missing, so wait for the expected number before comparing.
    std::vector<std::string> gifts() {
        std::vector<std::string> bodies;
        for (const auto& request : received("/api/users.sendGift")) bodies.push_back(request.body);
        return bodies;
    }
};

}  // namespace

// Five helps use up one friend's allowance for the day. The sixth is refused with no pay and no
// pickups, and another friend's allowance is untouched.
TEST_F(RoomBuffsTest, ANewPlayerHasTenVisitsAndFiveHelpsAFriendOnTheFirstDay) {
    EXPECT_EQ(buffs()->friendVisitCount(), 10);
    EXPECT_EQ(buffs()->availableBuffCount("fb-2"), 5);
    EXPECT_TRUE(buffs()->hasBuffForVisit("fb-2"));
    for (const char* place : {"pier", "warehouse", "lighthouse", "market", "station"})
        EXPECT_TRUE(buffs()->setBuffToRoom("fb-2", place)) << place;
    EXPECT_EQ(buffs()->availableBuffCount("fb-2"), 0);
    // Read after the five paid helps, so the comparison below covers the refused one alone.
    const int money = soft();
    EXPECT_FALSE(buffs()->setBuffToRoom("fb-2", "harbour")) << "the sixth help of the day";
    EXPECT_EQ(soft(), money);
    // Each help asks for two pickups, experience and cash, so five helps make 10 and the refused
    // sixth added none.
    EXPECT_EQ(drops.size(), 10u);
    EXPECT_EQ(buffs()->availableBuffCount("fb-3"), 5) << "each friend has his own";
}

// What counts is the calendar day, not the hours gone by. The first case renews after 20 hours,
// the second does not after 22, and the third renews after a single hour because midnight lies
// between. The third also goes from day 31 to day 1, which a plain comparison of day numbers would
// take for a step back.
TEST_F(RoomBuffsTest, TheAllowancesRenewOnTheFirstStartOfALaterDayOnly) {
    struct Case {
        const char* name;
        int64_t visit;
        int64_t start;
        bool renewed;
    };
    const Case cases[] = {
        {"next day", utcMs(2027, 3, 10, 12), utcMs(2027, 3, 11, 8), true},
        {"same day", utcMs(2027, 3, 12, 1), utcMs(2027, 3, 12, 23), false},
        {"first of a month after the last day", utcMs(2027, 3, 31, 23), utcMs(2027, 4, 1, 0), true},
    };
    // The cases share one storage and their dates run forward, so what one case leaves behind is
    // still there when the next one starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAt(c.visit);
        buffs()->visitFriend("fb-3");
        // Despite its name this takes no count: it adds the place to the friend's list, which
        // leaves one help fewer for the day.
        buffs()->setAvailableBuffCount("fb-2", "pier");
        // Taken after the visit, so a start on the same day is compared with what was really left
        // and not with a fixed number.
        const int visits = buffs()->friendVisitCount();
        startAt(c.start);
        EXPECT_EQ(buffs()->friendVisitCount(), c.renewed ? RoomBuffsController::VISITS_PER_DAY : visits);
        EXPECT_EQ(buffs()->getBuffedRoom("fb-2").empty(), c.renewed);
        // Renewal gives back visits and helps, but the mark that a friend has been visited stays
        // on the record.
        EXPECT_FALSE(buffs()->hasBuffForVisit("fb-3")) << "a visited friend never pays the visit again";
    }
}

// Renewal can only empty the lists of friends who are known at that moment. The others are emptied
// when the friends list brings them, once per day for each friend.
TEST_F(RoomBuffsTest, FriendsWhoArriveAfterTheRenewalStartTheDayEmpty) {
    buffs()->setAvailableBuffCount("fb-2", "pier");
    // With no friends known, the start on the next day has nobody to renew, so yesterday's "pier"
    // is still listed until the keys arrive.
    get<FriendsController>()->setFriendsAuthKeys({});
    startAt(clock.nowMs() + 24 * 3600000LL);
    EXPECT_EQ(buffs()->getBuffedRoom("fb-2").size(), 1u) << "not known yet";
    get<FriendsController>()->setFriendsAuthKeys({"fb-2"});
    EXPECT_TRUE(buffs()->getBuffedRoom("fb-2").empty());
    EXPECT_EQ(buffs()->availableBuffCount("fb-2"), 5);

    // The list comes again later that day (a session captured again): the helps given
    // since stay counted, for the friends emptied before and for one new to the day.
    buffs()->setAvailableBuffCount("fb-2", "warehouse");
    // Gives fb-3 a record with a place left in it, as from an earlier day, while the friend has
    // not yet arrived today.
    friendRecord("fb-3")->createRecord();
    friendRecord("fb-3")->setVisitedRooms("pier");
    get<FriendsController>()->setFriendsAuthKeys({"fb-2", "fb-3"});
    EXPECT_EQ(buffs()->getBuffedRoom("fb-2"), std::vector<std::string>{"warehouse"});
    EXPECT_TRUE(buffs()->getBuffedRoom("fb-3").empty()) << "fb-3 arrives for the first time today";
    buffs()->setAvailableBuffCount("fb-3", "market");
    // The third arrival of the day must empty nothing: fb-2 keeps its one help, 5 - 1 = 4, and
    // fb-3 keeps "market".
    get<FriendsController>()->setFriendsAuthKeys({"fb-2", "fb-3"});
    EXPECT_EQ(buffs()->availableBuffCount("fb-2"), 4);
    EXPECT_EQ(buffs()->getBuffedRoom("fb-3"), std::vector<std::string>{"market"});
}

TEST_F(RoomBuffsTest, HelpedPlacesAreListedInOrderAndAListLongerThanTheAllowanceLeavesNone) {
    // Recording a place this way sends no present and asks for no pickup, which is why the checks
    // at the end can expect both to be empty.
    buffs()->setAvailableBuffCount("fb-2", "pier");
    buffs()->setAvailableBuffCount("fb-2", "warehouse");
    EXPECT_EQ(buffs()->availableBuffCount("fb-2"), 3);
    EXPECT_EQ(buffs()->getBuffedRoom("fb-2"), (std::vector<std::string>{"pier", "warehouse"}));
    // One change report per recorded place, both under the same property name.
    EXPECT_EQ(changes, (std::vector<std::string>{"availableBuffCount", "availableBuffCount"}));
    EXPECT_TRUE(buffs()->getBuffedRoom("fb-9").empty());

    // Six ids written back by the server.
    friendRecord("fb-3")->createRecord();
    friendRecord("fb-3")->setVisitedRooms("a,b,c,d,e,f");
    // Six places against an allowance of five would give -1. The count stops at 0, and both kinds
    // of help are then refused.
    EXPECT_EQ(buffs()->availableBuffCount("fb-3"), 0);
    const int money = soft();
    EXPECT_FALSE(buffs()->setBuffToRoom("fb-3", "pier"));
    EXPECT_FALSE(buffs()->setBuffToDecor("fb-3", "sofa"));
    settle();
    EXPECT_TRUE(gifts().empty());
    EXPECT_EQ(soft(), money);
    EXPECT_TRUE(drops.empty());
}

// The experience gained is half a percent of what the player has: 1000 gives 5, and 99 gives
// 0.495, which comes to 0. The second help of the first round starts from 1005, or 5.025, and
// still gains 5.
TEST_F(RoomBuffsTest, AHelpSendsThePresentAndPaysHalfAPercentOfTheExperienceAndSomeMoney) {
    struct Case {
        int experience;
        int gained;
    };
    int helps = 0;
    for (const Case& c : {Case{1000, 5}, Case{99, 0}}) {
        get<UserExpirience>()->setExperience(c.experience);
        // Two rounds with one help for each friend make four helps, two per friend, well inside
        // the daily allowance.
        for (int i = 0; i < 2; ++i) {
            const int before = experience();
            const int money = soft();
            ASSERT_TRUE(buffs()->setBuffToRoom(i == 0 ? "fb-2" : "fb-3", "pier"));
            ++helps;
            EXPECT_EQ(experience(), before + c.gained);
            // The amount of money varies between helps, so only its bounds are checked, 20 and 99
            // included.
            EXPECT_GE(soft() - money, 20);
            EXPECT_LE(soft() - money, 99);
        }
    }
    // Within a help the experience pickup is asked for before the cash one.
    EXPECT_EQ(drops.at(0), "exp 5 2");
    EXPECT_EQ(drops.at(1), "cash 5 2");
    waitForRequests("/api/users.sendGift", helps);
    // The requests go out side by side, so they may reach the server in any order.
    const std::vector<std::string> sent = gifts();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "auth_key=fb-2&type=friend_help&item_id=pier&amount=1"),
              2);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "auth_key=fb-3&type=friend_help&item_id=pier&amount=1"),
              2);
}

// The item sent is drawn from a set that depends on the friend's level, so the test checks
// membership and not an exact id. Five helps to each of two friends use up both allowances and
// make 10 requests.
TEST_F(RoomBuffsTest, ADecorHelpSendsAnActivatorThatTheFriendsLevelAllows) {
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(buffs()->setBuffToDecor("fb-2", "sofa"));
        ASSERT_TRUE(buffs()->setBuffToDecor("fb-3", "sofa"));
    }
    waitForRequests("/api/users.sendGift", 10);
    const std::set<std::string> junior = {"activ_tokens", "activ_dictaphone", "activ_notepad"};
    std::set<std::string> seniors;
    for (const std::string& body : gifts()) {
        // The 8 is the length of "item_id=", so the position lands on the first character of the
        // value, which runs up to the next "&".
        const size_t at = body.find("item_id=") + 8;
        const std::string item = body.substr(at, body.find('&', at) - at);
        EXPECT_NE(body.find("type=decor_buff"), std::string::npos);
        // The friend's key opens the body, so a match at position 0 tells whose present it is,
        // whatever order the requests arrived in.
        if (body.find("auth_key=fb-2") == 0) {
            EXPECT_TRUE(junior.count(item)) << item;
        } else {
            seniors.insert(item);
        }
    }
    for (const std::string& item : seniors) {
        const auto& all = RoomBuffsController::DECOR_ACTIVATORS;
        EXPECT_NE(std::find(all.begin(), all.end(), item), all.end()) << item;
    }
    // The same decor helped five times is listed five times. Repeats are not merged, otherwise the
    // allowance would never run out on one piece.
    EXPECT_EQ(buffs()->getBuffedRoom("fb-2").size(), 5u);
}

// Incoming presents are split by type: a decor_buff waits in this controller's queue and the other
// stays with the gifts controller. Spending empties the queue, adds the item to the inventory and
// reports the charge.
TEST_F(RoomBuffsTest, TheGiftsControllerQueuesDecorPresentsAndSpendingThemCreditsAndTakesThem) {
    const auto giftsController = get<GiftsController>();
    giftsController->addGifts(Value::fromJson(
        R"([{"@pk": "1", "type": "decor_buff", "item_id": "lamp"}, {"@pk": "2", "type": "gift", "item_id": "salt"}])"));
    ASSERT_EQ(giftsController->getGifts().size(), 1u);
    EXPECT_EQ(giftsController->getGifts()[0]->itemId(), "salt");
    EXPECT_EQ(buffs()->getDecorGiftsList(), std::vector<std::string>{"lamp"});
    // The count is compared with this starting value, so the test does not depend on what the
    // profile data puts in the inventory.
    const int32_t lamps = get<ItemsController>()->getItemCount("lamp");
    buffs()->spendGifts();
    EXPECT_TRUE(buffs()->getDecorGiftsList().empty());
    EXPECT_EQ(get<ItemsController>()->getItemCount("lamp"), lamps + 1);
    // One case holds the item's arrival and the present's charge for the server.
    const Value cases = platform::runtime::LocalStoreRegistry::current()
                            .open(GlobalConst::STORE_NAME)
                            ->get("statistic")
                            .get("actions");
    ASSERT_TRUE(cases.isList());
    // Other statistics cases may be stored as well, so the wanted one is found by its context type
    // and not by its position.
    const auto charge = std::find_if(cases.asList().begin(), cases.asList().end(), [](const Value& c) {
        return c.get("context").get("@type").toText() == "gift_charge";
    });
    ASSERT_NE(charge, cases.asList().end());
    EXPECT_EQ(charge->get("context").get("gift_id").toText(), "1");
    const std::string logged = charge->toJson();
    // A match on raw JSON text, so it also depends on the order in which the record's fields are
    // written.
    EXPECT_NE(logged.find(R"("@type":"gift","@pk":"1","charged":true)"), std::string::npos) << logged;
}

// A visit makes the friend's record, which is the server's too: the case that records the
// visit carries the record with its empty list, even when no help follows.
TEST_F(RoomBuffsTest, AVisitsNewRecordReachesTheServerInItsCase) {
    {
        // The case covers what happens while this object lives. The visit has to fall inside the
        // block, and the block has to end before the store is read.
        const Statistics::Case visited{StatisticsEvent(StatisticsEventType::FRIENDS_ROOM_VISITED)};
        buffs()->visitFriend("fb-3");
    }
    const Value cases = platform::runtime::LocalStoreRegistry::current()
                            .open(GlobalConst::STORE_NAME)
                            ->get("statistic")
                            .get("actions");
    ASSERT_TRUE(cases.isList());
    const auto visit = std::find_if(cases.asList().begin(), cases.asList().end(), [](const Value& c) {
        return c.get("context").get("@type").toText() == "friends_room_visited";
    });
    ASSERT_NE(visit, cases.asList().end());
    const std::string logged = visit->toJson();
    EXPECT_NE(logged.find(R"("@type":"room_buff_friend","@pk":"fb-3","visited_rooms":"")"), std::string::npos)
        << logged;
    EXPECT_FALSE(buffs()->hasBuffForVisit("fb-3"));
}
