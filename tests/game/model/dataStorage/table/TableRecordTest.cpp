/*
 * Follows a table record through creation, writes, server writes and deletion, and checks who
 * hears of each step. A change can show in three places: the record's own property signal, the
 * injector's three notifications, and the change log that pendingCases reads from the store. They
 * follow different rules, since a write that changes nothing still notifies the storage but
 * neither signals nor gets logged. Actions are logged under an open statistics case, so the tests
 * start and end one around the writes they want to see there.
 */
#include <cmath>

#include "game/model/dataStorage/DataStorageFixture.h"
#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/QuestTaskTableRecord.h"
#include "game/model/dataStorage/table/TableRecordImpl.h"
#include "platform/core/Error.h"

using namespace game;
using platform::core::Value;
using storagetest::Source;

namespace {

struct TableRecordTest : storagetest::DataStorageFixture {
    std::shared_ptr<WebDataStorage> storage;
    std::vector<std::string> heard;  // the three record notifications, in order
    // Declared after the list the callbacks write to, so the connections are destroyed before it.
    std::vector<platform::mvc::Connection> connections;

    void SetUp() override {
        // The base goes first because it creates the registry and the injector mappings that
        // startStorage and the lookups below rely on. The notifications are mapped as singletons,
        // so the test listens to the same objects that the storage uses.
        DataStorageFixture::SetUp();
        storage = startStorage();
        connections.push_back(injector->getInstance<NtfDataStorageRecordAdded>()->add(
            [this](const std::shared_ptr<TableRecord>& r) { heard.push_back("added " + r->PK()); }));
        connections.push_back(injector->getInstance<NtfDataStorageRecordRemoved>()->add(
            [this](const std::shared_ptr<TableRecord>& r) { heard.push_back("removed " + r->PK()); }));
        connections.push_back(injector->getInstance<NtfDataStorageRecordUpdate>()->add(
            [this](const std::shared_ptr<TableRecord>&, const std::string& c, const Value& v) {
                heard.push_back("update " + c + "=" + v.toText());
            }));
    }

    // Each call returns a new record object over the same row. It comes from the storage and not
    // from a table, so its writes reach the notifications.
    std::shared_ptr<TableRecord> task(const char* id = "t1") {
        return storage->getRecord(Source(DataTableType::QUEST_TASK, {"case_1", "1.1", id}));
    }
};

// Collects the property changes of one record object. The callback captures this, so the log must
// stay where it was built while it is connected.
struct PropertyLog {
    std::vector<std::string> changes;
    platform::mvc::Connection connection;
    explicit PropertyLog(TableRecord& record) {
        connection = record.propertyChangedSignal().add(
            [this](INotifyPropertyChanged*, const std::string& name, const Value& value) {
                changes.push_back(name + "=" + value.toText());
            });
    }
};

}  // namespace

TEST_F(TableRecordTest, CreatingSetsEveryDefaultOnceAndLogsNothing) {
    auto record = task();
    PropertyLog props(*record);
    EXPECT_FALSE(record->isExists());
    ASSERT_TRUE(record->createRecord());
    // Listeners hear each default before the row is announced as added, so the row is complete by
    // the time "added" arrives.
    EXPECT_EQ(heard, (std::vector<std::string>{"update completed=false", "update current_attempts=1",
                                               "added case_1:1.1:t1"}));
    EXPECT_EQ(props.changes, (std::vector<std::string>{"completed=false", "current_attempts=1"}));
    EXPECT_TRUE(pendingCases().empty());
    // Creation logs nothing, yet the flag is on afterwards, so later writes to this record can be
    // logged.
    EXPECT_TRUE(record->needSendStatistics());

    heard.clear();
    record->setInt("current_attempts", 5);
    // A new object for the same row finds it present: creation returns false, and the 5 is not
    // reset to the default 1.
    EXPECT_FALSE(task()->createRecord()) << "the row exists";
    EXPECT_EQ(task()->getInt("current_attempts"), 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"update current_attempts=5"}));
}

TEST_F(TableRecordTest, OnlyRealChangesSignalAndReachTheChangeLog) {
    auto record = task();
    record->createRecord();
    PropertyLog props(*record);
    heard.clear();
    struct Write {
        const char* column;
        Value value;
        bool changes;
    };
    // Each row builds on the value left by the one before it, so the order matters. Comparison is
    // loose: 0 equals a stored false, the text "1" equals 1, and an absent value equals null.
    const std::vector<Write> writes = {
        {"completed", false, false},       // the value it holds
        {"completed", 0, false},           // 0 where false is stored
        {"current_attempts", "1", false},  // the text "1" where 1 is stored
        {"current_attempts", 2, true},    {"current_attempts", 2.0, false},
        {"completed", true, true},        {"completed", 1, false},
        {"completed", nullptr, true},     {"completed", Value(), false},  // absent and null alike
    };
    size_t expectedChanges = 0;
    game::Statistics::startCase(game::StatisticsEvent("task_started"));
    for (const Write& w : writes) {
        record->setValue(w.column, w.value);
        if (w.changes) ++expectedChanges;
        // Three of the nine writes change something: attempts to 2, completed to true, and
        // completed to null.
        EXPECT_EQ(props.changes.size(), expectedChanges) << w.column << " <- " << w.value.toText();
    }
    game::Statistics::endCase("task_started");
    EXPECT_EQ(heard.size(), writes.size()) << "every write notifies the storage, changed or not";
    EXPECT_EQ(pendingCases(), (std::vector<std::string>{
                                  "task_started: quest_task case_1:1.1:t1 current_attempts=2; quest_task "
                                  "case_1:1.1:t1 completed=true; quest_task case_1:1.1:t1 completed=null"}));
}

TEST_F(TableRecordTest, TwoRecordObjectsShareTheRowButNotTheirListeners) {
    auto first = task();
    auto second = task();
    EXPECT_NE(first, second);
    first->createRecord();
    // The log listens to the second object while the first one writes, so the value is shared but
    // the signal stays silent.
    PropertyLog heardBySecond(*second);
    first->setBool("completed", true);
    EXPECT_TRUE(second->getBool("completed"));
    EXPECT_TRUE(heardBySecond.changes.empty());
    auto table = storage->getTable(DataTableType::QUEST_TASK);
    EXPECT_EQ(table->exists({"case_1", "1.1", "t1"}), first->isExists());
    EXPECT_EQ(table->exists({"case_1", "1.1", "t2"}), task("t2")->isExists());
}

TEST_F(TableRecordTest, ServerWritesCreateBareRowsAndAreNeverLogged) {
    auto record = storage->getRecord(Source(DataTableType::USER_PROFILE, {"me"}));
    game::Statistics::startCase(game::StatisticsEvent("profile_init"));
    record->setValueFromServer("level", 7);
    game::Statistics::endCase("profile_init");
    EXPECT_TRUE(record->isExists());
    EXPECT_EQ(record->getInt("level"), 7);
    // The row holds just "level", so the other getters show their fallback for an absent column: 0
    // or -1 for integers depending on the column, "undefined" for text and NaN for a number.
    EXPECT_EQ(record->getInt("experience"), 0);
    EXPECT_EQ(record->getInt("soft_currency"), -1);
    EXPECT_EQ(record->getInt("health"), -1);
    EXPECT_EQ(record->getString("talent"), "undefined");
    EXPECT_TRUE(std::isnan(record->getNumber("bonus_rate")));
    // The case itself is kept, but with no action after the colon, because server writes are not
    // logged even while a case is open.
    EXPECT_EQ(pendingCases(), (std::vector<std::string>{"profile_init:"}));
    // There is no "added" entry, although this write brought the row into being.
    EXPECT_EQ(heard, (std::vector<std::string>{"update level=7"}));
}

TEST_F(TableRecordTest, TypedGettersConvertWhatIsStored) {
    auto record = storage->getRecord(Source(DataTableType::USER_PROFILE, {"me"}));
    record->createRecord();
    struct Case {
        Value stored;
        bool asBool;
        int32_t asInt;
        double asNumber;  // NaN: not a number
        std::string asString;
    };
    const double nan = std::nan("");
    // An absent value and null differ only as number and text: NaN against 0, "undefined" against
    // "null". Integers drop the fraction towards zero, so -7.9 gives -7, and wrap at 32 bits, so
    // 4294967297, which is 2^32 + 1, gives 1.
    const std::vector<Case> cases = {
        {Value(), false, 0, nan, "undefined"},
        {nullptr, false, 0, 0, "null"},
        {true, true, 1, 1, "true"},
        {0, false, 0, 0, "0"},
        {-7.9, true, -7, -7.9, "-7.9"},
        {4294967297.0, true, 1, 4294967297.0, "4294967297"},
        {"", false, 0, 0, ""},
        {"12", true, 12, 12, "12"},
        {"abc", true, 0, nan, "abc"},
        {Value::date(1500), true, 1500, 1500, Value::date(1500).toText()},
    };
    for (const Case& c : cases) {
        record->setValue("experience", c.stored);
        EXPECT_EQ(record->getBool("experience"), c.asBool) << c.asString;
        EXPECT_EQ(record->getInt("experience"), c.asInt) << c.asString;
        const double n = record->getNumber("experience");
        // NaN is not equal to itself, so that case needs isnan in place of a comparison.
        EXPECT_TRUE(std::isnan(c.asNumber) ? std::isnan(n) : n == c.asNumber) << c.asString;
        EXPECT_EQ(record->getString("experience"), c.asString);
    }
    // Null in this column reads as -1, while null in "experience" read as 0 above: the integer
    // fallback belongs to the column.
    record->setValue("hard_currency", nullptr);
    EXPECT_EQ(record->getInt("hard_currency"), -1);
}

TEST_F(TableRecordTest, DeletingRemovesTheRowOnce) {
    auto record = task();
    // With no row to remove, the call returns false and sends no notification.
    EXPECT_FALSE(record->deleteRecord());
    EXPECT_TRUE(heard.empty());
    record->createRecord();
    heard.clear();
    EXPECT_TRUE(record->deleteRecord());
    EXPECT_FALSE(record->isExists());
    EXPECT_EQ(heard, (std::vector<std::string>{"removed case_1:1.1:t1"}));
    // Neither the creation nor the deletion ran inside a statistics case, and the log stays empty.
    EXPECT_TRUE(pendingCases().empty());
}

TEST_F(TableRecordTest, BadColumnsAndMissingRowsFailAndChangeNothing) {
    auto record = task();
    auto messageOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const platform::core::Error& e) {
            return e.message();
        }
        // Spelled out as std::string because all returns of a lambda without a declared type must
        // have the same type.
        return std::string("(no error)");
    };
    // Reading needs an existing row; the error names the key and the table.
    EXPECT_EQ(messageOf([&] { record->getValue("completed"); }),
              "Record case_1:1.1:t1 does not exist in table quest_task");
    record->createRecord();
    EXPECT_EQ(messageOf([&] { record->setValue("show_new", true); }),
              "Столбец show_new не найден в таблице quest_task");
    EXPECT_EQ(messageOf([&] { record->setValueFromServer("show_new", true); }),
              "Столбец show_new не найден в таблице quest_task");
    // Both refused writes must fail before they touch the row, so the unknown column may not
    // appear in it.
    EXPECT_FALSE(storage->getTable(DataTableType::QUEST_TASK)->source().get("case_1:1.1:t1").has("show_new"));
    // ROOM needs two key values and gets one, so asking for the record fails before any row is
    // looked up.
    EXPECT_EQ(messageOf([&] { storage->getRecord(Source(DataTableType::ROOM, {"case_1"})); }),
              "Wrong primarys");
}

TEST_F(TableRecordTest, ACaseOpenedForDefaultsWhenARecordSendsStatistics) {
    auto record = task();
    record->setValueFromServer("completed", false);  // the row exists
    // The row holds completed=false already, so writing that default changes nothing and is not
    // logged. The missing current_attempts becomes 1, which is the single action expected below.
    DataTableType::QUEST_TASK.initByDefaultValues(*record);
    EXPECT_EQ(pendingCases(),
              (std::vector<std::string>{"init_default_values: quest_task case_1:1.1:t1 current_attempts=1"}));
    // describeCase prints only the type of a context, so the raw entry is read here to check the
    // description as well.
    const auto pending = store()->get("statistic").get("actions");
    EXPECT_EQ(pending.at(0).get("context").toJson(),
              R"({"description":"default_values","@type":"init_default_values"})");
}
