/*
 * Drives the gifts controller against a loopback game server and a stored player profile, and
 * checks sending, thanking, receiving and taking gifts. SetUp stores a profile, binds the
 * services, delivers the project configuration and the friends, then waits for the data storage
 * before a test body runs. Sends are asynchronous, so the tests turn the loop until a count or a
 * request shows up; received gifts take effect within the call and are checked at once. Results
 * are read from four places: the inventory, the recorded reminder calls, the request bodies and
 * the logged cases. The clock is set by hand, so reminder times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPIFixture.h"
#include "game/GlobalConst.h"
#include "game/model/EnvironmentAndroid.h"
#include "game/model/Platform.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/gifts/Gift.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/localNotification/LocalNotifiController.h"
#include "game/model/profile/ProfileFixture.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/model/screens/ScreensFixture.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/DeliveredItems.h"

using namespace game;
using platform::core::Value;

namespace {

int64_t at(int day, int hour, int minute) {
    // The result is in milliseconds. Days, hours and minutes are first folded into minutes, about
    // 30 million for these dates, and the LL factor makes the last multiplication 64-bit, since
    // the product is far beyond 32 bits.
    return ((platform::core::daysFromCivil(2027, 3, day) * 24 + hour) * 60 + minute) * 60000LL;
}

// Stands in for the reminder service and schedules nothing: it keeps the calls as text, in order,
// so a test can compare the whole list or just the last call.
struct RecordedNotifications final : LocalNotifiController {
    std::vector<std::string> calls;
    void addNotifi(const LocalNotification& notification) override {
        // The date is cast to an integer so that its text has no decimal part. The format must
        // stay equal to the one GiftsTest::add builds, or the comparisons fail.
        calls.push_back("add " + notification.type + " " +
                        std::to_string(static_cast<int64_t>(notification.date)));
    }
    void removeNotifi(const std::string& type) override { calls.push_back("remove " + type); }
};

// The thank items by unlock level, and coffee to give, beside the profile tests' items.
std::string project() {
    std::string text = profiletest::PROJECT;
    const std::string items = R"("item": [)";
    // The replacement repeats the opening of the list and ends with a comma, so the existing items
    // follow on as valid JSON. If the profile tests' project loses this exact text, find gives
    // npos and replace throws std::out_of_range.
    text.replace(text.find(items), items.size(), R"("item": [
    {"name": "activ_dictaphone", "limit": 99}, {"name": "activ_notepad", "limit": 99},
    {"name": "activ_tokens", "limit": 99}, {"name": "activ_sharpener", "limit": 99, "unlockLevel": 2},
    {"name": "activ_ruler", "limit": 99, "unlockLevel": 2}, {"name": "activ_eraser", "limit": 99, "unlockLevel": 3},
    {"name": "activ_gluestick", "limit": 99, "unlockLevel": 3}, {"name": "coffee", "limit": 99},)");
    // A level out of reach, so that nothing here raises the player's level.
    const std::string first = R"({"name": "1", "experience": 50,)";
    text.replace(text.find(first), first.size(), R"({"name": "1", "experience": 50000,)");
    return text;
}

// The gifts controller over the player's profile and the game-server client against the
// loopback server, in a guest session. The server knows the friends "fb-0" (level 0),
// "fb-1" (level 1) and "fb-3" (level 3, talent "exp", bonus rate 30).
struct GiftsTest : protocoltest::ServerAPIFixture {
    profiletest::ProfileWiring wiring;
    testsupport::DeliveredItems delivered;
    // Created with the fixture and shared with the injector, so the tests read the same object
    // that the controller calls.
    std::shared_ptr<RecordedNotifications> notifications = std::make_shared<RecordedNotifications>();
    std::vector<std::string> changes;
    std::vector<platform::mvc::ScopedConnection> listening;
    // The last-online time and the free sends that earlier runs left in the profile.
    double storedLastOnline = static_cast<double>(at(10, 11, 30));
    // Not zero, so that a count kept from the profile can be told from one that was reset.
    int32_t storedFreeSends = 9;

    // The order matters: the stored values must be in place before the controllers that depend on
    // them are created, and the bindings before anything asks for them.
    void SetUp() override {
        ServerAPIFixture::SetUp();
        clock.setNow(at(10, 12, 0));
        auto& in = *injector;
        Value me = Value::object();
        me.set("level", 1);
        me.set("last_online", storedLastOnline);
        me.set("free_gifts_count", storedFreeSends);
        Value profile = Value::object();
        profile.set("me", me);
        platform::runtime::LocalStoreRegistry::current()
            .open(GlobalConst::STORE_NAME)
            ->set("profile", profile);
        in.map<ServerAPI>().toValue(api);
        // The fixed seed makes random picks, such as the thank item, repeat from run to run.
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(11));
        in.map<Assets>().toValue(std::make_shared<screenstest::FakeAssets>());
        in.map<AssetEnvironmentRoot>().asSingleton();
        in.map<Platform>().toValue(const_cast<Platform&>(Platform::ANDROID));
        in.map<Environment>().toSingleton<EnvironmentAndroid>();
        in.map<platform::display::DisplayList>().toValue(
            std::make_shared<platform::display::DisplayList>(1334, 750));
        // The cast gives the binding the base type, so whoever asks for the notification
        // controller gets the recorder.
        in.map<LocalNotifiController>().toValue(
            std::static_pointer_cast<LocalNotifiController>(notifications));
        wiring.wire(in, clock);
        guestSession();
        in.map<CommonAssets>().asSingleton();
        // The project text is handed over as a finished resource instead of being loaded. If it is
        // not accepted, the ASSERT leaves SetUp and the test body is skipped, while TearDown still
        // runs.
        const auto common = in.getInstance<CommonAssets>();
        common->remove();
        common->resourcesComplete(
            {{CommonAssets::PROJECT_ALIAS,
              delivered.make<RequestJsonResourceItem>("app-storage:/common/_project.json",
                                                      ResourceType::REQUEST_JSON, project())}});
        ASSERT_TRUE(common->ready()) << common->error();
        // "fb-unknown" is left out on purpose: the tests use that key for a friend without data.
        get<FriendsController>()->initSocialFriends(Value::fromJson(R"([
            {"auth_key": "fb-0", "profile": {"level": 0}}, {"auth_key": "fb-1", "profile": {"level": 1}},
            {"auth_key": "fb-3", "profile": {"level": 3, "talent": "exp", "bonus_rate": 30}}])"));
        turnUntil([&] { return get<DataStorage>()->dataStorageReady(); });
        in.map<SocialBuffs>().asSingleton();
        in.map<RoomBuffsController>().asSingleton();
        // Connected last, so `changes` holds only what is signalled after the setup.
        listening.push_back(gifts()->propertyChangedSignal().add(
            [this](const std::string& name) { changes.push_back(name); }));
    }
    // Undone in reverse order: the listener, which captures this fixture, is dropped before the
    // wiring and the base fixture go.
    void TearDown() override {
        listening.clear();
        wiring.unwire();
        ServerAPIFixture::TearDown();
    }

    std::shared_ptr<GiftsController> gifts() { return get<GiftsController>(); }
    std::shared_ptr<ItemsController> items() { return get<ItemsController>(); }
    std::shared_ptr<SocialBuffs> social() { return get<SocialBuffs>(); }
    std::vector<std::string> sent() {
        std::vector<std::string> bodies;
        for (const auto& request : received("/api/users.sendGift")) bodies.push_back(request.body);
        return bodies;
    }
    // "@pk" is the identity of a gift: a test delivers the same gift again by reusing the key. For
    // a "friend_help" record the item is the target of the buff, for example "pier".
    static Value record(const std::string& pk, const std::string& type, const std::string& item,
                        const std::string& sender = "fb-3", int amount = 1) {
        Value gift = Value::object();
        gift.set("@pk", pk);
        gift.set("type", type);
        gift.set("item_id", item);
        gift.set("amount", amount);
        gift.set("sender", sender);
        gift.set("charged", false);
        return gift;
    }
    // How many cases of one type the server holds or are still to be sent; a case sent and
    // not yet answered is in both and counts once.
    size_t logged(const std::string& type) {
        // Cases move from the pending list to the server as the loop turns, so counting one side
        // alone would depend on timing. The set of ids joins both sides.
        std::set<std::string> ids;
        for (const Value& entry : pendingCases().asList())
            if (entry.get("context").get("@type").toText() == type) ids.insert(entry.get("id").toText());
        for (const auto& entry : server.cases(RequestBuilder::user_id()))
            if (entry["context"].value("@type", "") == type)
                ids.insert(entry["id"].is_string() ? entry["id"].get<std::string>() : entry["id"].dump());
        return ids.size();
    }
    // The pending cases of one type, as JSON.
    std::vector<std::string> cases(const std::string& type) {
        std::vector<std::string> found;
        const Value pending = pendingCases();
        for (const Value& entry : pending.asList())
            if (entry.get("context").get("@type").toText() == type) found.push_back(entry.toJson());
        return found;
    }
    // The next sends to the server answer "success" as `success` says.
    void answerSends(bool success, int count) {
        addFault("/api/users.sendGift", [&](devserver::Fault& fault) {
            // Overlays just the "success" field on the server's answer; `count` limits how many
            // answers are changed, so a test must set it to the number of sends it makes.
            fault.merge = nlohmann::json{{"success", success}};
            fault.count = count;
        });
    }
    static std::string add(const char* type, int64_t ms) {
        return std::string("add ") + type + " " + std::to_string(ms);
    }
};

struct GiftsAfterADayAwayTest : GiftsTest {
    // Set in the constructor because SetUp writes the value into the profile. From 11:59 on the
    // 9th to 12:00 on the 10th is one minute more than a day; the base fixture's 11:30 is half an
    // hour before.
    GiftsAfterADayAwayTest() { storedLastOnline = static_cast<double>(at(9, 11, 59)); }
};

}  // namespace

TEST_F(GiftsTest, FreeSendsStayWhenThePlayerWasOnlineWithinADay) {
    EXPECT_EQ(gifts()->freeSendsCount(), 9);
    EXPECT_TRUE(cases("init_default_values").empty());
}

TEST_F(GiftsAfterADayAwayTest, FreeSendsStartAgainAfterADayAway) {
    EXPECT_EQ(gifts()->freeSendsCount(), 0);
    // The reset is also logged as one case, which the test above expects to be absent when nothing
    // is reset.
    EXPECT_EQ(cases("init_default_values").size(), 1u);
}

// Each send is judged when its answer comes: free while fewer than 15 were free, the
// item paid after that; an answer without success changes nothing.
TEST_F(GiftsTest, SendsAreFreeUpTo15AndThenCostTheItem) {
    // With 14 used, the first answer takes the last free send: the count becomes 15 and the 3
    // coffees stay. The second finds none left, so the coffee drops to 2 and the count stays at
    // 15.
    gifts()->setFreeSendsCount(14);
    items()->addItem("coffee", 3);
    answerSends(true, 2);
    gifts()->sendGift("fb-3", "gift", "coffee");
    EXPECT_EQ(gifts()->freeSendsCount(), 14) << "nothing before the answer";
    turnUntil([&] { return gifts()->freeSendsCount() == 15; });
    EXPECT_EQ(items()->getItemCount("coffee"), 3);
    EXPECT_FALSE(gifts()->isFreeGiftsAllowed());
    gifts()->sendGift("fb-3", "gift", "coffee");
    turnUntil([&] { return items()->getItemCount("coffee") == 2; });
    EXPECT_EQ(gifts()->freeSendsCount(), 15);
    EXPECT_EQ(logged("gift_sent"), 2u);

    gifts()->setFreeSendsCount(3);
    answerSends(false, 1);
    gifts()->sendGift("fb-3", "gift", "coffee");
    // The number is the total since the start of the test, so the refused send is the third. A
    // refusal changes nothing that could be waited for, hence the short settle before checking.
    waitForRequests("/api/users.sendGift", 3);
    settle(50);
    EXPECT_EQ(gifts()->freeSendsCount(), 3);
    EXPECT_EQ(items()->getItemCount("coffee"), 2);
    EXPECT_EQ(logged("gift_sent"), 2u);
    EXPECT_EQ(sent().at(0), "auth_key=fb-3&type=gift&item_id=coffee&amount=1");
}

// What one press may send: the free sends left, less those the sends on their way will
// take, and the units owned. The answers of three sends started at once with one free
// send left would otherwise take two items the player lacks.
TEST_F(GiftsTest, APressSendsNoMoreThanTheFreeSendsLeftAndTheUnitsOwned) {
    const struct {
        int32_t used, owned, budget;
    } cases[] = {{15, 2, 2}, {14, 0, 1}, {0, 0, 15}, {3, 4, 16}, {20, 1, 1}, {15, -1, 0}};
    // The rows fit 15 minus the used sends, not below 0, plus the owned units, not below 0. With 3
    // used and 4 owned that is 12 + 4 = 16; with 20 used and 1 owned it is 0 + 1 = 1. The local
    // array hides the fixture's cases() in this body.
    for (const auto& c : cases) {
        gifts()->setFreeSendsCount(c.used);
        EXPECT_EQ(gifts()->sendBudget(c.owned), c.budget) << c.used << " used, " << c.owned << " owned";
    }
    gifts()->setFreeSendsCount(13);
    answerSends(true, 2);
    // With 13 used, two free sends are left. The loop is not turned between the two sends, so both
    // await their answers and the budget goes 2, 1, 0 while the count is still 13.
    gifts()->sendGift("fb-3", "gift", "coffee");
    EXPECT_EQ(gifts()->sendsAwaitingAnswer(), 1);
    EXPECT_EQ(gifts()->sendBudget(0), 1) << "one of the two free sends is spoken for";
    gifts()->sendGift("fb-3", "gift", "coffee");
    EXPECT_EQ(gifts()->sendBudget(0), 0);
    turnUntil([&] { return gifts()->freeSendsCount() == 15; });
    EXPECT_EQ(gifts()->sendsAwaitingAnswer(), 0);
    EXPECT_EQ(gifts()->sendBudget(0), 0);
}

TEST_F(GiftsTest, AThankIsAnItemTheFriendsLevelUnlocks) {
    // Twelve sends give the random pick many chances to show an item above level 1. The two calls
    // after the loop must send nothing, so 12 requests are expected, not 14.
    for (int i = 0; i < 12; ++i) gifts()->sendThank("fb-1");
    gifts()->sendThank("fb-0");
    gifts()->sendThank("fb-unknown");
    waitForRequests("/api/users.sendGift", 12);
    // Gives a wrongly sent thirteenth request time to arrive before the bodies are counted.
    settle(50);
    const std::set<std::string> levelOne = {"activ_dictaphone", "activ_notepad", "activ_tokens"};
    const std::vector<std::string> bodies = sent();
    ASSERT_EQ(bodies.size(), 12u) << "none for a level the items are out of, none without data";
    for (const std::string& body : bodies) {
        EXPECT_EQ(body.rfind("auth_key=fb-1&type=thank&item_id=", 0), 0u) << body;
        // 8 is the length of "item_id="; the item name runs from there to the next "&".
        const size_t from = body.find("item_id=") + 8;
        EXPECT_TRUE(levelOne.count(body.substr(from, body.find('&', from) - from))) << body;
    }
}

TEST_F(GiftsTest, ReceivedGiftsWaitUntilTakenAndTheReminderFollowsThem) {
    clock.setNow(at(10, 14, 37));
    gifts()->addGifts(Value::list({record("1", "gift", "coffee", "fb-1", 2), record("2", "thank", "salt")}));
    ASSERT_EQ(gifts()->getGifts().size(), 2u);
    // The reminder falls on a full hour, five on from the current one: 14:37 gives 19:00, and
    // 23:10 further down gives 04:00 on the next day. Two records in one call cause one reminder
    // and one change signal.
    EXPECT_EQ(notifications->calls, std::vector<std::string>{add("have_gift", at(10, 19, 0))});
    EXPECT_EQ(changes, std::vector<std::string>{"gifts"});
    // The same key again replaces the waiting gift, whose take then counts for nothing.
    const auto replaced = gifts()->getGifts()[0];
    clock.setNow(at(10, 23, 10));
    gifts()->addGifts(Value::list({record("1", "gift", "coffee", "fb-1", 3)}));
    EXPECT_EQ(notifications->calls.back(), add("have_gift", at(11, 4, 0)));
    ASSERT_EQ(gifts()->getGifts().size(), 2u);
    // The test still holds the old object, but taking it must pay nothing, or the same gift would
    // be paid twice. The two charge cases counted below show that it logs none either.
    replaced->setCharged(true);
    EXPECT_EQ(items()->getItemCount("coffee"), 0);

    // Taking a gift removes it from the list, so index 0 below is already the next one, the salt.
    // The coffee paid is 3, the amount of the replacement, not 2.
    gifts()->getGifts()[0]->setCharged(true);
    EXPECT_EQ(items()->getItemCount("coffee"), 3);
    EXPECT_EQ(notifications->calls.back(), add("have_gift", at(11, 4, 0))) << "a gift still waits";
    // Compared with the stock before the take, so the test does not depend on how much salt the
    // profile starts with.
    const int32_t salt = items()->getItemCount("salt");
    gifts()->getGifts()[0]->setCharged(true);
    EXPECT_EQ(items()->getItemCount("salt"), salt + 1);
    EXPECT_TRUE(gifts()->getGifts().empty());
    EXPECT_EQ(notifications->calls.back(), "remove have_gift");
    const auto charges = cases("gift_charge");
    ASSERT_EQ(charges.size(), 2u);
    EXPECT_NE(charges[0].find(R"("gift_id":"1")"), std::string::npos) << charges[0];
    EXPECT_NE(charges[0].find(R"("@type":"gift","@pk":"1","charged":true)"), std::string::npos) << charges[0];

    // Taken gifts, or records that come already charged, are not listed again.
    gifts()->addGifts(Value::list({record("1", "gift", "coffee")}));
    Value charged = record("9", "gift", "coffee");
    charged.set("charged", true);
    gifts()->addGifts(Value::list({charged}));
    EXPECT_TRUE(gifts()->getGifts().empty());
    EXPECT_EQ(items()->getItemCount("coffee"), 3);
}

TEST_F(GiftsTest, DecorPresentsGoToTheRoomBuffsAndStillRemind) {
    clock.setNow(at(10, 14, 37));
    gifts()->addGifts(Value::list({record("5", "decor_buff", "activ_tokens")}));
    EXPECT_TRUE(gifts()->getGifts().empty());
    // The room buffs keep the item of the present, so the gift list stays empty and the reminder
    // is the sole sign of it among the gifts.
    EXPECT_EQ(get<RoomBuffsController>()->getDecorGiftsList(), std::vector<std::string>{"activ_tokens"});
    EXPECT_EQ(notifications->calls, std::vector<std::string>{add("have_gift", at(10, 19, 0))});
}

// A help becomes a buff at once, its charge logged first; one delivered again, even after a
// restart of the game, is neither a second buff nor a second charge.
TEST_F(GiftsTest, AFriendsHelpBecomesOneBuff) {
    gifts()->addGifts(
        Value::list({record("7", "friend_help", "pier", "fb-unknown"), record("8", "friend_help", "dock")}));
    EXPECT_TRUE(gifts()->getGifts().empty()) << "a help is no present to take";
    ASSERT_EQ(social()->buffs().size(), 2u);
    // Without data on the sender, the power is 15 and the talent is one of the four below. The
    // second help comes from "fb-3", whose own talent "exp" and bonus rate 30 are used.
    const auto unknown = social()->buffs()[0];
    EXPECT_EQ(unknown->target, "pier");
    EXPECT_EQ(unknown->power, 15);
    EXPECT_EQ(unknown->sender, "fb-unknown");
    const std::set<std::string> talents = {"money", "exp", "energy", "found"};
    EXPECT_TRUE(talents.count(unknown->talent)) << unknown->talent;
    EXPECT_EQ(social()->buffs()[1]->talent, "exp");
    EXPECT_EQ(social()->buffs()[1]->power, 30);
    const auto charges = cases("gift_charge");
    ASSERT_EQ(charges.size(), 2u);
    EXPECT_NE(charges[0].find(R"("gift_id":"7")"), std::string::npos) << charges[0];
    EXPECT_NE(charges[0].find(R"("@type":"gift","@pk":"7","charged":true)"), std::string::npos) << charges[0];

    // Mapping the class again makes the next gifts() call build a new controller, as a restart
    // would. What marks help 7 as used must therefore outlive the old controller. The `changes`
    // listener stays with the old one.
    injector->unmap<GiftsController>();
    injector->map<GiftsController>().asSingleton();
    gifts()->addGifts(Value::list({record("7", "friend_help", "pier", "fb-unknown")}));
    EXPECT_EQ(social()->buffs().size(), 2u);
    EXPECT_EQ(cases("gift_charge").size(), 2u);
}

TEST_F(GiftsTest, TakeAllThanksEachSenderOncePerGift) {
    // With nothing waiting, the call must send no thanks.
    gifts()->takeAllAndThanks();
    settle(50);
    EXPECT_TRUE(sent().empty());
    const int32_t salt = items()->getItemCount("salt");
    gifts()->addGifts(Value::list({record("1", "gift", "salt", "fb-1"), record("2", "gift", "salt", "fb-1"),
                                   record("3", "thank", "salt", "fb-1")}));
    // All three come from one sender, yet three thanks go out, one for the received "thank" too.
    // The items and the reminder are settled within the call, before any answer from the server.
    gifts()->takeAllAndThanks();
    EXPECT_TRUE(gifts()->getGifts().empty());
    EXPECT_EQ(items()->getItemCount("salt"), salt + 3);
    EXPECT_EQ(notifications->calls.back(), "remove have_gift");
    waitForRequests("/api/users.sendGift", 3);
    for (const std::string& body : sent()) EXPECT_EQ(body.rfind("auth_key=fb-1&type=thank&", 0), 0u) << body;
}
