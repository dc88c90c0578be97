// The friends who help in rooms: their stored calls under "friends", the chosen friend
// and the bonus of each talent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../profile/ProfileFixture.h"
#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/LoggedInSocial.h"
#include "game/model/social/SocialController.h"
#include "game/model/social/Talents.h"
#include "game/notify/NtfAddInAppItem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace game;
using platform::core::LocalTime;
using platform::core::Value;

namespace {

// vk-1 helps with energy at 15 %, vk-2 names no talent (money) at 20 %, vk-3 finds at
// 30 %; vk-4 is a social friend the server does not know, vk-9 a player who is no social
// friend.
const char* const SERVER_DATA = R"([
  {"auth_key": "vk-1", "profile": {"bonus_rate": 15, "talent": "energy", "level": 4}, "wish": []},
  {"auth_key": "vk-2", "profile": {"bonus_rate": 20, "level": 7}},
  {"auth_key": "vk-3", "profile": {"bonus_rate": 30, "talent": "found", "level": 2}},
  {"auth_key": "vk-9", "profile": {"bonus_rate": 50, "talent": "exp", "level": 1}}
])";

// Runs the controller over a logged-in network with four friends, a store and a clock the tests
// set. `announced` collects the texts of the controller's change signal and `logLines` what is
// logged, which is how a rejected stored record shows itself.
struct FriendsControllerTest : profiletest::ProfileFixture {
    std::vector<std::string> announced;
    std::vector<std::string> logLines;
    platform::mvc::ScopedConnection announcing;

    void SetUp() override {
        ProfileFixture::SetUp();
        // The sink is global and captures this fixture, so TearDown() has to replace it with an
        // empty one before `logLines` is gone.
        platform::core::Log::setSink(
            [this](platform::core::LogLevel, const std::string& line) { logLines.push_back(line); });
        in.map<NtfAddInAppItem>().asSingleton();
        in.map<SocialController>().asSingleton();
        const auto adapter =
            socialtest::LoggedInSocial::make("vk", {"vk-0", "Vera", "Lind", ""},
                                             {{"vk-1", "Anna", "Petrova", "https://photos.test/1.jpg"},
                                              {"vk-2", "Boris", "Orlov", "https://photos.test/2.jpg"},
                                              {"vk-3", "Clara", "Lind", "https://photos.test/3.jpg"},
                                              {"vk-4", "Dmitri", "Vas", "https://photos.test/4.jpg"}});
        // The adapter has to be in place before server data arrives, because initSocialFriends()
        // keeps only friends found in both.
        in.getInstance<SocialController>()->setSocialAdapter(adapter);
        // Local time differs from UTC by two hours, so the times in the tests go through local()
        // and never straight into the clock.
        clock.setUtcOffsetMinutes(120);
    }
    void TearDown() override {
        announcing.reset();
        platform::core::Log::setSink({});
        ProfileFixture::TearDown();
    }

    // The profile start (which makes the controller), then the server's answer.
    std::shared_ptr<FriendsController> started() {
        start();
        const auto made = friends();
        made->initSocialFriends(Value::fromJson(SERVER_DATA));
        // The handler is attached after the server's answer, so `announced` holds only what a test
        // itself causes.
        announcing =
            made->changePropertySignal.add([this](const std::string& what) { announced.push_back(what); });
        return made;
    }
    std::shared_ptr<FriendsController> friends() { return in.getInstance<FriendsController>(); }
    // A later start of the game: a new controller over the same store, given the same answer.
    std::shared_ptr<FriendsController> restarted() {
        // instantiate() makes a separate object rather than returning the singleton, so what it
        // knows of earlier calls comes from the store. `announcing` stays on the first controller.
        const auto made = in.instantiate<FriendsController>();
        made->initSocialFriends(Value::fromJson(SERVER_DATA));
        return made;
    }
    int64_t local(int year, int month, int day, int hour, int minute, int second) {
        LocalTime time;
        time.year = year;
        time.month = month;
        time.day = day;
        time.hour = hour;
        time.minute = minute;
        time.second = second;
        return clock.fromLocal(time);
    }
    Value stored(const std::string& id) { return store()->get(FriendsController::STORE_KEY).get(id); }
};

// Gives the three amounts that a money, experience or energy talent takes its percentage of.
std::shared_ptr<RoomSkillLevelAsset> room(int32_t soft, int32_t experience, int32_t energy) {
    return std::make_shared<RoomSkillLevelAsset>(
        recordtest::scope(), recordtest::json("{\"softMoneyReward\": " + std::to_string(soft) +
                                              ", \"userExperience\": " + std::to_string(experience) +
                                              ", \"enterCost\": " + std::to_string(energy) + "}"));
}

TEST_F(FriendsControllerTest, SocialFriendsTheServerKnowsAreStoredOnceAndDescribedInSocialOrder) {
    // The odd 42 seconds are there to be cut: a new record gets the same minute of the day before,
    // 09:15:00 on the 19th, as its last call. A friend seen for the first time can therefore be
    // called at once.
    clock.setNow(local(2027, 4, 20, 9, 15, 42));
    const auto controller = started();

    std::vector<std::string> described;
    for (const auto& asset : controller->friendsGlobalAssets())
        described.push_back(asset->id() + " " + asset->displayName() + " " + asset->avatarURL() + " " +
                            std::to_string(asset->level()) + " " + asset->talent() + " " +
                            Value::numberToText(asset->bonusRate()) + " " +
                            std::to_string(asset->priority()));
    EXPECT_EQ(described,
              (std::vector<std::string>{"vk-1 Anna Petrova https://photos.test/1.jpg 4 energy 15 0",
                                        "vk-2 Boris Orlov https://photos.test/2.jpg 7 money 20 0",
                                        "vk-3 Clara Lind https://photos.test/3.jpg 2 found 30 0"}));
    // The server's data is kept for a player who is no social friend, but a description needs both
    // sides, so getFriendAsset() gives null for the same id.
    EXPECT_EQ(controller->getFriendData("vk-9").get("profile").get("talent").toText(), "exp");
    EXPECT_TRUE(controller->getFriendData("vk-4").isUndefined());
    EXPECT_EQ(controller->getFriendAsset("vk-9"), nullptr);

    const Value friendsOnDisk = onDisk(FriendsController::STORE_KEY);
    EXPECT_EQ(friendsOnDisk.size(), 3u) << "vk-4 has no server data, vk-9 is no social friend";
    Value first = friendsOnDisk.get("vk-1");
    ASSERT_TRUE(first.get("lastCall").isDate());
    EXPECT_EQ(first.get("lastCall").asDate(), static_cast<double>(local(2027, 4, 19, 9, 15, 0)));
    // The date was checked above; setting it to null lets the rest of the record be compared as
    // one fixed text, key order included.
    first.set("lastCall", nullptr);
    EXPECT_EQ(first.toJson(),
              R"({"id":"vk-1","displayName":"Anna Petrova","bonusRate":15,"lastCall":null,"calledCount":0,)"
              R"("callMaxCount":1,"selected":false,"priority":0,"talent":"energy"})");
    EXPECT_EQ(friendsOnDisk.get("vk-2").get("talent").toText(), "money");
    EXPECT_TRUE(controller->friendCanBeCalled("vk-1"));
    // A friend without a stored record cannot be called.
    EXPECT_FALSE(controller->friendCanBeCalled("vk-4"));
}

TEST_F(FriendsControllerTest, TheChosenFriendsTalentGivesItsShareOfTheRoom) {
    // `chosen` is the friend picked for the row; the numbers are the reward expected for each
    // talent, and at most one of them is not 0 because a friend has one talent.
    struct Row {
        const char* chosen;  // "" for none
        int32_t money, exp, energy, found;
    };
    // The room pays 200 soft and 30 experience and costs 10 energy.
    const std::vector<Row> rows = {
        {"", 0, 0, 0, 0},      {"vk-1", 0, 0, 1, 0},                        // 15 % of 10 energy, cut
        {"vk-2", 40, 0, 0, 0}, {"vk-3", 0, 0, 0, 1}, {"vk-4", 0, 0, 0, 0},  // no record: nobody is chosen
    };
    const auto controller = started();
    const auto level = room(200, 30, 10);
    for (const Row& row : rows) {
        // The first character of an empty text is the closing zero, so the row for nobody goes to
        // resetSelectFriend().
        if (*row.chosen)
            controller->setSelectedFriend(row.chosen);
        else
            controller->resetSelectFriend();
        EXPECT_EQ(controller->getTalentReward(Talents::TALENT_MONEY, *level), row.money) << row.chosen;
        EXPECT_EQ(controller->getTalentReward(Talents::TALENT_EXP, *level), row.exp) << row.chosen;
        EXPECT_EQ(controller->getTalentReward(Talents::TALENT_ENERGY, *level), row.energy) << row.chosen;
        EXPECT_EQ(controller->getTalentReward(Talents::TALENT_FOUND, *level), row.found) << row.chosen;
        // An unknown talent name gives 0 whoever is chosen.
        EXPECT_EQ(controller->getTalentReward("luck", *level), 0) << row.chosen;
    }
    // Every row sends one signal, including the reset and the choice of a friend without a record.
    EXPECT_EQ(announced, std::vector<std::string>(rows.size(), "setFriend"));
    // The choice lives in the store: one friend at most is flagged.
    int flagged = 0;
    // Held in a named variable because a loop over asObject() of a temporary could be left with a
    // dangling reference.
    const Value onDiskFriends = onDisk(FriendsController::STORE_KEY);
    for (const auto& [id, record] : onDiskFriends.asObject())
        flagged += record.get("selected").toBoolean() ? 1 : 0;
    // The last row chose vk-4, which has no record to flag, and that choice still took the flag
    // from vk-3.
    EXPECT_EQ(flagged, 0);
}

TEST_F(FriendsControllerTest, ACalledFriendIsBackAtTheFirstStartADayAfterTheCallAndAStaleChoiceIsCleared) {
    // The call is made at 10:00:40, and the 40 seconds decide the two restarts at the end of the
    // test.
    clock.setNow(local(2027, 8, 3, 10, 0, 40));
    const auto controller = started();
    controller->setSelectedFriend("vk-1");
    ASSERT_NE(controller->getSelectedFriend(), nullptr);
    // Completing a room uses up the chosen friend: the one allowed call is spent, the choice is
    // dropped, the priority rises by 1 and the last call becomes the present moment with its
    // seconds kept. A null argument is accepted here.
    controller->roomCompleted(nullptr);
    EXPECT_EQ(announced, (std::vector<std::string>{"setFriend", "setFriend"}));
    EXPECT_FALSE(controller->friendCanBeCalled("vk-1"));
    EXPECT_EQ(controller->getSelectedFriend(), nullptr);
    EXPECT_EQ(controller->getFriendPriority("vk-1"), 1);
    EXPECT_EQ(stored("vk-1").get("lastCall").asDate(), static_cast<double>(clock.nowMs()));

    // Chosen again while it may not be called: it gives nothing and the flag goes.
    controller->setSelectedFriend("vk-1");
    // This has to be read first: getSelectedFriend() on the next line is not a plain getter. It
    // finds that the friend cannot be called, returns null and clears the stored flag.
    EXPECT_TRUE(stored("vk-1").get("selected").toBoolean());
    EXPECT_EQ(controller->getSelectedFriend(), nullptr);
    EXPECT_FALSE(onDisk(FriendsController::STORE_KEY).get("vk-1").get("selected").toBoolean());

    // Time alone resets nothing; a start does, once yesterday's minute has passed the call.
    clock.setNow(local(2027, 8, 5, 12, 0, 0));
    // Nearly two days have passed, but this controller has not been started again, so the spent
    // call still counts.
    EXPECT_FALSE(controller->friendCanBeCalled("vk-1"));
    // One day back from 10:00:59, cut to the minute, is 10:00:00 on the 3rd, which is before the
    // call at 10:00:40. One second later the cut gives 10:01:00, which is after it, and the call
    // is given back.
    clock.setNow(local(2027, 8, 4, 10, 0, 59));
    EXPECT_FALSE(restarted()->friendCanBeCalled("vk-1"));
    clock.setNow(local(2027, 8, 4, 10, 1, 0));
    const auto later = restarted();
    EXPECT_TRUE(later->friendCanBeCalled("vk-1"));
    EXPECT_EQ(later->getFriendPriority("vk-1"), 1) << "the priority is never reset";
}

TEST_F(FriendsControllerTest, AStoredRecordKeepsItsValuesWhileTheBonusFollowsTheServer) {
    // The record is stored before started() makes the controller, so it is found as if left by an
    // earlier run. It is already flagged as selected, which is why no friend is chosen below.
    Value earlier = Value::object();
    earlier.set("vk-1",
                Value::fromJson(R"({"id": "vk-1", "displayName": "Anna", "bonusRate": 99, "lastCall": 0,
        "calledCount": 0, "callMaxCount": 1, "selected": true, "priority": 6, "talent": "exp"})"));
    store()->set(FriendsController::STORE_KEY, earlier);
    const auto controller = started();
    EXPECT_EQ(stored("vk-1").get("bonusRate").toNumber(), 99);
    EXPECT_EQ(stored("vk-1").get("talent").toText(), "exp");
    EXPECT_EQ(controller->getFriendPriority("vk-1"), 6);
    const auto level = room(200, 30, 10);
    // The reward follows the server's energy at 15 %, so 10 energy give 1. With the stored "exp"
    // at 99 % the second line would give 29 of the room's 30 experience.
    EXPECT_EQ(controller->getTalentReward(Talents::TALENT_ENERGY, *level), 1);
    EXPECT_EQ(controller->getTalentReward(Talents::TALENT_EXP, *level), 0);
}

TEST_F(FriendsControllerTest, ABrokenOrHostileStoredValueIsLeftOutAndNeverTrusted) {
    // `spoil` damages a good record. `readable` tells whether the controller still accepts it,
    // `callable` and `priority` what it then reports; a rejected record counts as missing, so it
    // gives false and 0.
    struct Row {
        const char* what;
        std::function<void(Value& friends)> spoil;
        bool readable;
        bool callable;
        int32_t priority;
    };
    // The name and value are captured by copy because the returned function runs long after this
    // call has ended. It changes the record inside `friends` in place.
    auto field = [](const char* name, const Value& value) {
        return [name, value](Value& friends) { friends.get("vk-1").set(name, value); };
    };
    // A wrong type or a missing key rejects the record, while a number out of range is brought
    // into range. The huge count shows why that matters: 1e12 wrapped to 32 bits would be
    // -727379968, below the maximum of 1, and the friend would count as callable.
    const std::vector<Row> rows = {
        {"as stored by the game", [](Value&) {}, true, true, 2},
        {"last call in milliseconds", field("lastCall", 1.0), true, true, 2},
        {"negative counts read as 0",
         [](Value& f) {
             // With both fields negative, the count read as 0 leaves the call free and the
             // priority reads as 0.
             f.get("vk-1").set("calledCount", -5);
             f.get("vk-1").set("priority", -3);
         },
         true, true, 0},
        {"a negative maximum allows no call", field("callMaxCount", -1), true, false, 2},
        {"a huge count", field("calledCount", 1e12), true, false, 2},
        {"a fractional count", field("calledCount", 0.5), false, false, 0},
        {"a count as text", field("calledCount", "0"), false, false, 0},
        {"a flag as a number", field("selected", 1), false, false, 0},
        {"a date as text", field("lastCall", "yesterday"), false, false, 0},
        {"a rate of null", field("bonusRate", nullptr), false, false, 0},
        {"a talent that is a list", field("talent", Value::list({"found"})), false, false, 0},
        {"no talent", [](Value& f) { f.get("vk-1").asObject().remove("talent"); }, false, false, 0},
        {"a record that is text", [](Value& f) { f.set("vk-1", "called"); }, false, false, 0},
        {"friends that are a number", [](Value& f) { f = Value(42); }, false, false, 0},
        {"friends that are a list", [](Value& f) { f = Value::list({Value::object()}); }, false, false, 0},
    };
    start();
    for (const Row& row : rows) {
        Value friends = Value::object();
        friends.set("vk-1", Value::fromJson(R"({"id": "vk-1", "displayName": "Anna", "bonusRate": 15,
            "calledCount": 0, "callMaxCount": 1, "selected": true, "priority": 2, "talent": "energy"})"));
        // With the last call at the present moment no day has passed, so a start does not reset
        // `calledCount` and the count given by a row stays in force.
        friends.get("vk-1").set("lastCall", Value::date(static_cast<double>(clock.nowMs())));
        row.spoil(friends);
        store()->set(FriendsController::STORE_KEY, friends);
        // Cleared right before the controller is made, so that a line found below belongs to this
        // row.
        logLines.clear();

        // A new controller for each row, since the stored friends have to be read afresh.
        const auto controller = in.instantiate<FriendsController>();
        EXPECT_EQ(controller->friendCanBeCalled("vk-1"), row.callable) << row.what;
        EXPECT_EQ(controller->getFriendPriority("vk-1"), row.priority) << row.what;
        // The record is flagged as selected, but a friend's description is built from the server's
        // answer, which has not come yet.
        EXPECT_EQ(controller->getSelectedFriend(), nullptr)
            << row.what << ": no description before the server";
        const bool logged = std::any_of(logLines.begin(), logLines.end(), [](const std::string& line) {
            return line.find("friends: the stored") != std::string::npos;
        });
        EXPECT_EQ(logged, !row.readable) << row.what;

        // The server's answer replaces what cannot be read with a fresh record.
        controller->initSocialFriends(Value::fromJson(SERVER_DATA));
        const Value after = stored("vk-1");
        // The name shows which record is in the store: "Anna" is the stored one, "Anna Petrova" is
        // built from the network's first and last name.
        EXPECT_EQ(after.get("displayName").toText(), row.readable ? "Anna" : "Anna Petrova") << row.what;
        EXPECT_TRUE(controller->friendCanBeCalled("vk-1") == (row.readable ? row.callable : true))
            << row.what;
    }
}

TEST_F(FriendsControllerTest, ServerDataOfTheWrongShapeDescribesNobodyBadly) {
    start();
    const auto controller = friends();
    // A single object in place of the list describes nobody.
    controller->initSocialFriends(Value::fromJson(R"({"auth_key": "vk-1"})"));
    EXPECT_TRUE(controller->friendsGlobalAssets().empty());
    controller->initSocialFriends(
        Value::fromJson(R"([7, {"auth_key": 1}, {"auth_key": "vk-1", "profile": "x"},
        {"auth_key": "vk-2", "profile": {"bonus_rate": "lots", "talent": 3, "level": "high"}}])"));
    // The number and the entry with a numeric key are skipped. The other two have a usable key, so
    // they are described, and each unusable field falls back by itself to money, 0 and 0.
    ASSERT_EQ(controller->friendsGlobalAssets().size(), 2u);
    for (const auto& asset : controller->friendsGlobalAssets()) {
        EXPECT_EQ(asset->talent(), "money") << asset->id();
        EXPECT_EQ(asset->bonusRate(), 0) << asset->id();
        EXPECT_EQ(asset->level(), 0) << asset->id();
    }
}

TEST(TalentsTest, AUniformDrawTimesFourCutPicksInOrder) {
    const std::vector<std::string> order = {"money", "exp", "energy", "found"};
    platform::core::Random drawn(3);
    // The same seed gives the same sequence, so `same` predicts what random() draws. Both stay in
    // step only while random() takes exactly one number a call.
    platform::core::Random same(3);
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string talent = Talents::random(drawn);
        // A draw of 0.6 gives 2.4, cut to 2, which is "energy". The index stays within the four
        // names because a draw is below 1.
        EXPECT_EQ(talent, order[static_cast<size_t>(same.next() * 4)]);
        seen.insert(talent);
    }
    // With the seed fixed, the 64 draws are the same in every run, and they reach all four
    // talents.
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
