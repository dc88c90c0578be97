/*
 * Pins down the table definitions: names, key columns, key texts, column checks, default values
 * and the record class each table creates. A table type builds a record object over a TableSource,
 * and the record's own createRecord then adds the row and fills in the defaults. Set-up time and
 * the drawn talent are state shared by the whole process and fixed by the first setUp, so tests
 * compare with setUpTime and not with a constant.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/TableRecordImpl.h"
#include "game/model/dataStorage/table/TableSource.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"

using namespace game;
using platform::core::Value;

namespace {

// May be called by several tests despite its name: a repeated setUp leaves the first time and
// talent in place.
void setUpOnce() {
    platform::core::Random random(3);
    DataTableType::setUp(1798761600000.0, random);
}

// Gives the message of a thrown Error, or a fixed text when nothing is thrown, so a missing error
// shows up as a readable mismatch. Exceptions of other types pass through to the test framework.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::core::Error& e) {
        return e.message();
    }
    return "(no error)";
}

}  // namespace

TEST(DataTableType, TheTwentyFourTablesHaveTheirNamesAndKeyColumns) {
    // The first text is the table name and the rest are its key columns, in the order in which key
    // values are passed.
    const std::vector<std::pair<const DataTableType*, std::vector<std::string>>> expected = {
        {&DataTableType::USER_PROFILE, {"profile", "user_id"}},
        {&DataTableType::USER_METRICS, {"metrics", "user_id"}},
        {&DataTableType::SPECIAL_OFFER, {"special_offer", "offer_id"}},
        {&DataTableType::TUTOR, {"tutor", "tutor_id"}},
        {&DataTableType::WISH, {"wish", "wish_id"}},
        {&DataTableType::CASE, {"case", "case_id"}},
        {&DataTableType::ROOM, {"room", "case_id", "room_id"}},
        {&DataTableType::ROOM_BUFF, {"room_buff", "user_id"}},
        {&DataTableType::ROOM_BUFF_FRIEND, {"room_buff_friend", "friend_id"}},
        {&DataTableType::LOCATION, {"location", "case_id", "location_id"}},
        {&DataTableType::QUEST, {"quest", "case_id", "quest_id"}},
        {&DataTableType::SIDE_QUEST, {"side_quest", "case_id", "quest_id"}},
        {&DataTableType::QUEST_TASK, {"quest_task", "case_id", "quest_id", "task_id"}},
        {&DataTableType::REPEATED_QUEST, {"repeated_quest", "quest_id"}},
        {&DataTableType::PUZZLE, {"puzzle", "case_id", "puzzle_id"}},
        {&DataTableType::DIALOG, {"dialog", "case_id", "dialog_id"}},
        {&DataTableType::PHONE_DIALOG, {"contact_dialog", "contact_dialog_id"}},
        {&DataTableType::INVENTORY, {"item", "item_id"}},
        {&DataTableType::BUFF, {"buff", "buff_id"}},
        {&DataTableType::COLLECTION, {"collection", "case_id", "collection_id"}},
        {&DataTableType::RESEARCH, {"research", "case_id", "research_id"}},
        {&DataTableType::DECOR, {"decor", "decor_id"}},
        {&DataTableType::SNETCHEN, {"snatchen", "snatchen_id"}},
        {&DataTableType::GAME_EVENT, {"game_event", "event_id"}},
    };
    // Without this size check, a table added to the game but not to this list would go unnoticed,
    // since the loop visits the listed ones.
    ASSERT_EQ(DataTableType::all().size(), expected.size());
    for (const auto& [type, names] : expected) {
        EXPECT_EQ(type->name(), names[0]);
        EXPECT_EQ(type->primaryKeys(), std::vector<std::string>(names.begin() + 1, names.end())) << names[0];
        // Addresses are compared because each type is a single shared object; parse has to return
        // that object and not an equal copy.
        EXPECT_EQ(&DataTableType::parse(names[0]), type);
        // "@pk" carries the record key in change log actions, so a column of that name would
        // collide with it.
        EXPECT_FALSE(type->checkColumnInTable("@pk")) << names[0];
    }
}

TEST(DataTableType, KeyTextsJoinTheValuesAndNeedOneValuePerKeyColumn) {
    EXPECT_EQ(DataTableType::ROOM.createPrimaryKeys({"case_1", "room_3"}), "case_1:room_3");
    // Numbers become text in the key: 1.2 and 7 give "1.2" and "7".
    EXPECT_EQ(DataTableType::QUEST_TASK.createPrimaryKeys({"case_1", 1.2, 7}), "case_1:1.2:7");
    EXPECT_EQ(errorOf([] { DataTableType::ROOM.createPrimaryKeys({"case_1"}); }), "Wrong primarys");
    EXPECT_EQ(errorOf([] { DataTableType::TUTOR.createPrimaryKeys({}); }), "Wrong primarys");
    // A key value holding ":" makes a key text that splits into too many values.
    const std::string key = DataTableType::ROOM.createPrimaryKeys({"case:1", "room"});
    EXPECT_EQ(key, "case:1:room");
    // ROOM has two key columns, but the text built above splits at ":" into the three parts
    // "case", "1" and "room", and three values are refused.
    EXPECT_EQ(errorOf([] {
                  DataTableType::ROOM.createPrimaryKeys({"case", "1", "room"});
              }),
              "Wrong primarys");
}

TEST(DataTableType, UndeclaredColumnsFailWithTheTableName) {
    EXPECT_TRUE(DataTableType::QUEST_TASK.checkColumn("completed", Value()));
    // checkColumnInTable answers false for an unknown column, while checkColumn throws for the
    // same one.
    EXPECT_FALSE(DataTableType::QUEST_TASK.checkColumnInTable("show_new"));
    EXPECT_EQ(errorOf([] { DataTableType::QUEST_TASK.checkColumn("show_new", true); }),
              "Столбец show_new не найден в таблице quest_task");
}

TEST(DataTableType, ANewProfileHoldsEveryDefaultOfTheSetUpMoment) {
    setUpOnce();
    // Read back and not assumed, because another test in the same process may have made the first
    // set-up with a different time.
    const double setUp = DataTableType::setUpTime();
    TableSource rows;
    auto record = DataTableType::USER_PROFILE.createRecord(rows, {"me"});
    ASSERT_TRUE(record->createRecord());
    const Value row = rows.rows().get("me");
    // The 13 columns are the two dates, the nine numbers listed below, need_tutor and talent, so
    // the checks here cover the whole row.
    ASSERT_EQ(row.size(), 13u);
    EXPECT_TRUE(row.get("last_online").isDate());
    EXPECT_EQ(row.get("last_online").asDate(), setUp);
    EXPECT_EQ(row.get("reward_date").asDate(), setUp);
    const std::vector<std::pair<std::string, double>> numbers = {
        {"level", 1},          {"experience", 0},     {"health", 60},
        {"soft_currency", -1}, {"hard_currency", -1}, {"health_timer_start", 0},
        {"reward_day", 1},     {"bonus_rate", 15},    {"free_gifts_count", 0}};
    for (const auto& [column, value] : numbers) EXPECT_EQ(row.get(column).asNumber(), value) << column;
    EXPECT_TRUE(row.get("need_tutor").asBoolean());
    // The talent is drawn at random, so the test can require only that it is one of the known
    // talents.
    const std::set<std::string> talents(DataTableType::TALENTS.begin(), DataTableType::TALENTS.end());
    EXPECT_TRUE(talents.count(row.get("talent").asText())) << row.get("talent").asText();

    // Every profile of the run gets the same talent, whatever a later set-up would draw.
    platform::core::Random other(999);
    // A time of 0 and another seed would show in the second profile if this call took effect; both
    // values must stay those of the first set-up.
    DataTableType::setUp(0, other);
    auto second = DataTableType::USER_PROFILE.createRecord(rows, {"friend"});
    second->createRecord();
    EXPECT_EQ(rows.rows().get("friend").get("talent").asText(), row.get("talent").asText());
    EXPECT_EQ(rows.rows().get("friend").get("last_online").asDate(), setUp);
}

TEST(DataTableType, EveryTableCreatesRecordsOfItsClass) {
    setUpOnce();
    for (const DataTableType* type : DataTableType::all()) {
        TableSource rows;
        // One "k" per key column satisfies the count check for any table; a three-column key
        // becomes "k:k:k".
        std::vector<Value> location(type->primaryKeys().size(), Value("k"));
        auto record = type->createRecord(rows, location);
        ASSERT_TRUE(record) << type->name();
        EXPECT_EQ(&record->table(), type);
        EXPECT_TRUE(record->createRecord()) << type->name();
        if (type == &DataTableType::WISH) continue;  // a wish starts empty
        // As many stored values as declared columns means that no column was left without a
        // default.
        EXPECT_EQ(rows.rows().get(record->PK()).size(), type->columns().size()) << type->name();
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<UserProfileTableRecord>(
        DataTableType::USER_PROFILE.createRecord(TableSource(), {"me"})));
}
