/*
 * Checks the typed accessors of the record classes: what they store, and what they read when a
 * column is absent, null or holds something unusable. Records are made by their table type over
 * one TableSource per test, in one of two ways. createRecord fills in the table's defaults, while
 * serverRow writes a single column and leaves the others absent, which is how the fallback values
 * are reached.
 */
#include <gtest/gtest.h>

#include "game/model/dataStorage/table/CaseTableRecord.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/DecorTableRecord.h"
#include "game/model/dataStorage/table/RoomBuffsTableRecord.h"
#include "game/model/dataStorage/table/RoomTableRecord.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/dataStorage/table/WishesTableRecord.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"

using namespace game;
using platform::core::Value;

namespace {

struct RecordClassesTest : ::testing::Test {
    TableSource rows;

    void SetUp() override {
        platform::core::Random random(5);
        DataTableType::setUp(1798761600000.0, random);
    }

    template <class R>
    std::shared_ptr<R> record(const DataTableType& type, std::vector<Value> location) {
        // The cast gives null when the table creates a different class, so a wrong class shows up
        // as an empty pointer.
        return std::dynamic_pointer_cast<R>(type.createRecord(rows, location));
    }
    // A row as the server writes it: only the given columns.
    template <class R>
    std::shared_ptr<R> serverRow(const DataTableType& type, std::vector<Value> location,
                                 const std::string& column, const Value& value) {
        auto r = record<R>(type, std::move(location));
        // This write creates the row if there is none and adds no defaults, so every other column
        // stays absent.
        r->setValueFromServer(column, value);
        return r;
    }
};

}  // namespace

TEST_F(RecordClassesTest, ANewRoomPlaysWordsWithoutAnomalyAtSkillLevelOne) {
    auto room = record<RoomTableRecord>(DataTableType::ROOM, {"case_1", "room_1"});
    ASSERT_TRUE(room);
    room->createRecord();
    // Modes, anomalies and case states are shared objects, so identity is checked by address.
    EXPECT_EQ(&room->game_mode(), &RoomGameModeType::WORDS);
    EXPECT_EQ(room->game_anomaly(), nullptr);
    EXPECT_EQ(room->skill_level(), 1);

    room->setGame_anomaly(&AnomalyStack::FROST);
    room->setGame_mode(RoomGameModeType::NIGHT);
    EXPECT_EQ(room->game_anomaly(), &AnomalyStack::FROST);
    EXPECT_EQ(&room->game_mode(), &RoomGameModeType::NIGHT);
    room->setGame_anomaly(nullptr);
    EXPECT_TRUE(room->getValue("game_anomaly").isNull());
    EXPECT_EQ(room->game_anomaly(), nullptr);

    // An unknown mode text reads as WORDS without an error, unlike a case state, which throws.
    room->setString("game_mode", "no_such_mode");
    EXPECT_EQ(&room->game_mode(), &RoomGameModeType::WORDS);
    // Skill levels below 1 are stored as given but read as 1.
    for (int stored : {0, -3}) {
        room->setSkill_level(stored);
        EXPECT_EQ(room->skill_level(), 1) << stored;
    }
    room->setSkill_level(4);
    EXPECT_EQ(room->skill_level(), 4);
}

TEST_F(RecordClassesTest, UnsetNumbersReadTheirStandIns) {
    auto decor = record<DecorTableRecord>(DataTableType::DECOR, {"sofa"});
    decor->createRecord();
    EXPECT_EQ(decor->chosen(), -1);
    auto bare = serverRow<DecorTableRecord>(DataTableType::DECOR, {"lamp"}, "level", 2);
    // The same -1 comes back from a default row, an absent column and a stored null; the 0 set
    // further down is a real choice and must stay distinct from it.
    EXPECT_EQ(bare->chosen(), -1);
    bare->setValue("chosen", nullptr);
    EXPECT_EQ(bare->chosen(), -1);
    bare->setChosen(0);
    EXPECT_EQ(bare->chosen(), 0);

    auto profile =
        serverRow<UserProfileTableRecord>(DataTableType::USER_PROFILE, {"me"}, "soft_currency", nullptr);
    EXPECT_EQ(profile->softCurrencyValue(), -1);
    EXPECT_EQ(profile->hardCurrencyValue(), -1);
    // None of these is a whole number that fits 32 bits: 2.5 has a fraction, 3e10 is above
    // 2147483647, "4" is text and the last is absent. Each reads as 0 and is not rounded or
    // parsed.
    for (const Value& stored : {Value(2.5), Value(3e10), Value("4"), Value()}) {
        profile->setValue("reward_day", stored);
        EXPECT_EQ(profile->rewardDay(), 0) << stored.toText();
    }
    profile->setRewardDay(6);
    EXPECT_EQ(profile->rewardDay(), 6);
}

TEST_F(RecordClassesTest, DatesReadFromDatesOrMillisecondsAndAreWrittenAsMilliseconds) {
    auto profile = record<UserProfileTableRecord>(DataTableType::USER_PROFILE, {"me"});
    profile->createRecord();
    EXPECT_EQ(profile->lastOnline(), DataTableType::setUpTime());
    profile->setLastOnline(1798761700000.0);
    // The row began with a date value, and the setter replaced it with a plain number; the getter
    // has to understand both forms.
    EXPECT_TRUE(profile->getValue("last_online").isNumber());
    EXPECT_EQ(profile->lastOnline(), 1798761700000.0);
    profile->setValue("reward_date", Value::date(1234));
    EXPECT_EQ(profile->rewardDate(), 1234);
}

TEST_F(RecordClassesTest, ARoomBuffWithoutVisitDateReadsYesterdayAtThisHourAndMinute) {
    platform::core::VirtualClock clock(1798816335250.0, 120);  // 2027-01-01 15:12:15.250 UTC, shown at UTC+2
    auto buff = serverRow<RoomBuffsTableRecord>(DataTableType::ROOM_BUFF, {"me"}, "friend_visit_count", 3);
    // Local time is 17:12:15 on 1 January, so the expected result is 17:12:00 on 31 December:
    // going back a day also crosses the month and the year, and the seconds are dropped.
    const platform::core::LocalTime read = clock.toLocal(static_cast<int64_t>(buff->lastVisitDate(clock)));
    const platform::core::LocalTime now = clock.localNow();
    EXPECT_EQ(read.year, 2026);
    EXPECT_EQ(read.month, 12);
    EXPECT_EQ(read.day, 31);
    EXPECT_EQ(read.hour, now.hour);
    EXPECT_EQ(read.minute, now.minute);
    EXPECT_EQ(read.second, 0);
    EXPECT_EQ(buff->friendVisitCount(), 3);

    // Once a date is stored it is returned unchanged and the clock no longer matters.
    buff->setLastVisitDate(5000);
    EXPECT_EQ(buff->lastVisitDate(clock), 5000);
}

TEST_F(RecordClassesTest, ACaseStateMustNameAState) {
    auto caseRecord = record<CaseTableRecord>(DataTableType::CASE, {"case_1"});
    caseRecord->createRecord();
    EXPECT_EQ(&caseRecord->status(), &CaseState::EMPTY);
    caseRecord->setStatus(CaseState::IN_PROGRESS);
    EXPECT_EQ(caseRecord->getString("state"), "in_progress");
    caseRecord->setString("state", "lost");
    try {
        // status() must throw here; if it returns, the next line records the failure.
        caseRecord->status();
        ADD_FAILURE() << "no error";
    } catch (const platform::core::MessageError& e) {
        EXPECT_EQ(e.message(), "Value lost not exists in CaseState");
    }
}

TEST_F(RecordClassesTest, AWishStartsAsAnEmptyRow) {
    auto wish = record<WishesTableRecord>(DataTableType::WISH, {"lens"});
    EXPECT_TRUE(wish->createRecord());
    // The second call returns false because the row exists, even though it holds no columns.
    EXPECT_FALSE(wish->createRecord());
    // An absent text column reads as the word "undefined", not as an empty string.
    EXPECT_EQ(wish->itemID(), "undefined");
    EXPECT_EQ(rows.rows().get("lens").size(), 0u);
    wish->setItemID("lens");
    EXPECT_EQ(wish->itemID(), "lens");
}
