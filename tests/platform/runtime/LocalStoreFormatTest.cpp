// The store's file: what it accepts as its own, how files of the earlier schemas are
// carried over, and how objects live on disk member by member and list members element by
// element.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreCodec.h"
#include "platform/runtime/LocalStoreDatabase.h"
#include "platform/runtime/ValueTrees.h"
#include "support/OfflineRunStore.h"
#include "support/TempDir.h"

using namespace platform;
using core::Value;
using runtime::LocalStore;
using runtime::LocalStoreCodec;
using runtime::LocalStoreDatabase;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs SQL on a file with a plain connection; gives the first row's first column, if any.
std::string query(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string out;
    // Runs every statement in the text, one after another. The result code is not looked at, so a
    // statement that fails looks like one without rows: both give an empty string.
    sqlite3_exec(
        db, sql.c_str(),
        [](void* to, int, char** values, char**) {
            auto& text = *static_cast<std::string*>(to);
            // Later rows do not replace text already found, and a NULL column is skipped.
            if (text.empty() && values[0]) text = values[0];
            return 0;
        },
        &out, nullptr);
    sqlite3_close(db);
    return out;
}

// Stores a blob in a file's row with a plain connection: `sql` binds it as ?1.
void writeBlob(const fs::path& file, const std::string& sql, const std::string& blob) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
    sqlite3_bind_blob(statement, 1, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// A store file of the second schema, where a list is still kept whole inside its member's row.
// Tests copy it and never open it in place.
const std::string OFFLINE_RUN =
    std::string(KESTROVA_RUNTIME_FIXTURES "/") + testsupport::offlinerun::FILE_NAME;

// The two tables in the form the store accepts as its own. The cases below combine them with wrong
// version numbers, extra tables or missing ones.
constexpr const char* ENTRIES =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;";
constexpr const char* MEMBERS =
    "CREATE TABLE members (key TEXT NOT NULL, member TEXT NOT NULL, position INTEGER NOT NULL, value BLOB "
    "NOT "
    "NULL, PRIMARY KEY (key, member)) WITHOUT ROWID;";

// Gives each test an empty storage folder, a virtual clock and the log lines as text. The store
// under test keeps its values in memory, so tests look at the disk by opening a second store or a
// plain connection on the same file.
struct LocalStoreFormatTest : ::testing::Test {
    testsupport::TempDir dir;
    fs::path folder = dir / "storage";
    core::VirtualClock clock;
    std::vector<std::string> logLines;

    void SetUp() override {
        fs::create_directories(folder);
        // The sink is shared by the whole process and points into this fixture, so TearDown has to
        // take it out before the fixture is destroyed.
        core::Log::setSink([this](core::LogLevel, const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override { core::Log::setSink(nullptr); }

    fs::path file() const { return folder / "rur3.db"; }
    // Each call builds a new store that reads the file afresh, even while another one is open on
    // it.
    std::unique_ptr<LocalStore> open() const { return std::make_unique<LocalStore>("rur3", file(), clock); }

    // Counts the databases moved aside. Their logs end in ".db-wal", so the extension check leaves
    // them out.
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos &&
                entry.path().extension() == ".db")
                out.push_back(entry.path());
        return out;
    }

    // Looks for the text in any line since the list was last cleared, so a test that opens a store
    // twice clears it in between.
    bool logged(const std::string& part) const {
        for (const auto& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(LocalStoreFormatTest, AFileOfAnotherSchemaIsMovedAsideByteForByteAndASoundStoreTakesItsPlace) {
    struct Case {
        const char* name;
        std::string sql;
        bool wal;  // left in WAL mode with its last commit still in the log
    };
    const std::vector<Case> cases = {
        {"first schema version, other columns",
         "CREATE TABLE entries (k TEXT PRIMARY KEY, v BLOB); INSERT INTO entries VALUES ('language', "
         "x'010602656e');"
         "PRAGMA user_version=1",
         false},
        {"another application's database",
         "CREATE TABLE players (name TEXT, score INTEGER);"
         "INSERT INTO players VALUES ('ann', 3)",
         false},
        {"another application's database in WAL mode",
         "PRAGMA journal_mode=WAL; CREATE TABLE players (name TEXT); INSERT INTO players VALUES ('bo')",
         true},
        {"our table beside another", std::string(ENTRIES) + "CREATE TABLE extra (x); PRAGMA user_version=1",
         false},
        {"second schema version without its member table", std::string(ENTRIES) + "PRAGMA user_version=2",
         false},
        {"second schema version, member table of other columns",
         std::string(ENTRIES) + "CREATE TABLE members (key TEXT, member TEXT, value BLOB, PRIMARY KEY (key, "
                                "member)) WITHOUT ROWID;"
                                "PRAGMA user_version=2",
         false},
        {"third schema version without its element table",
         std::string(ENTRIES) + MEMBERS + "PRAGMA user_version=3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty folder, so the file moved aside by the case before is
        // not counted again.
        fs::remove_all(folder);
        fs::create_directories(folder);
        logLines.clear();
        // Made beside and copied in while its connection is open, so that a WAL file keeps
        // its commit in the log.
        const fs::path made = dir / "made.db";
        fs::remove(made);
        // A log left by an earlier case would be taken for that of the new database.
        fs::remove(made.string() + "-wal");
        sqlite3* db = nullptr;
        sqlite3_open(made.c_str(), &db);
        ASSERT_EQ(sqlite3_exec(db, c.sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        fs::copy_file(made, file());
        if (c.wal) fs::copy_file(made.string() + "-wal", file().string() + "-wal");
        sqlite3_close(db);
        // Taken before the store opens the file, as the reference for the check that nothing in it
        // was changed.
        const std::string bytes = readBytes(file());
        const std::string log = c.wal ? readBytes(file().string() + "-wal") : "";
        // Without a log that holds something, the WAL case would prove nothing.
        ASSERT_FALSE(c.wal && log.empty());

        {
            auto store = open();
            // Nothing of the foreign file may show up as a key, not even the row that has a
            // plausible name.
            EXPECT_TRUE(store->keys().empty());
            EXPECT_TRUE(logged("moved aside")) << (logLines.empty() ? "" : logLines.back());
            // The new file has to take a write as well, not just open. The block then closes the
            // store, so the read below comes from disk.
            store->set("language", "de");
            EXPECT_TRUE(store->flush());
        }
        const auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE, so a failure does not print the whole file.
        EXPECT_TRUE(readBytes(aside[0]) == bytes) << "the file moved aside was changed";
        if (c.wal) {
            // The log has to move with its database unmerged, as the last commit is only there.
            EXPECT_TRUE(readBytes(aside[0].string() + "-wal") == log) << "its log was changed";
        }
        EXPECT_EQ(open()->get("language").toText(), "de");
        // Still one: opening the new file again must not move that aside too.
        EXPECT_TRUE(asideFiles().size() == 1u) << "the new store is sound";
    }
}

TEST_F(LocalStoreFormatTest, AFileOfTheFirstSchemaIsCarriedOverWithEveryValueAsItWas) {
    // Works on a copy, as the carry-over rewrites the file.
    fs::copy_file(KESTROVA_RUNTIME_FIXTURES "/store-format1.db", file());
    {
        auto store = open();
        EXPECT_EQ(store->get("language").toText(), "en");
        EXPECT_TRUE(store->get("loaded").get("first_loaded").toBoolean());
        EXPECT_EQ(store->get("loaded").get("count").toNumber(), 3);
        const Value kinds = store->get("kinds");
        ASSERT_EQ(kinds.size(), 11u);
        // Undefined and null are separate kinds and must not turn into each other.
        EXPECT_TRUE(kinds.at(0).isUndefined());
        EXPECT_TRUE(kinds.at(1).isNull());
        EXPECT_FALSE(kinds.at(2).asBoolean());
        EXPECT_TRUE(kinds.at(3).asBoolean());
        EXPECT_EQ(kinds.at(4).asNumber(), 1.5);
        // Negative zero equals zero, so only the sign bit shows that it survived.
        EXPECT_TRUE(kinds.at(5).asNumber() == 0 && std::signbit(kinds.at(5).asNumber()));
        // 2 to the power of 53, the end of the range in which a double holds every whole number
        // exactly.
        EXPECT_EQ(kinds.at(6).asNumber(), 9007199254740992.0);
        EXPECT_EQ(kinds.at(7).asNumber(), -7);
        EXPECT_EQ(kinds.at(8).asText(), "text");
        EXPECT_EQ(kinds.at(9).asDate(), 1798761600000.0);
        EXPECT_EQ(kinds.at(10).asBytes(), (Value::Bytes{0, 1, 255}));
        const Value inventory = store->get("inventory");
        std::vector<std::string> order;
        for (const auto& [name, row] : inventory.asObject()) order.push_back(name);
        // The object's own order, which is not that of the names: an order taken from the sorted
        // row keys would start with item_1.
        EXPECT_EQ(order, (std::vector<std::string>{"item_9", "item_1", "item_5"}));
        EXPECT_EQ(inventory.get("item_5").get("amount").toNumber(), 5);
        EXPECT_EQ(inventory.get("item_9").get("opened").asDate(), 1798761600000.0);
        EXPECT_TRUE(store->get("empty").isObject() && store->get("empty").size() == 0);
        EXPECT_EQ(store->get("when").asDate(), 1798761600000.0);
        EXPECT_EQ(store->get("secret").asBytes(), (Value::Bytes{0xde, 0xad, 0xbe, 0xef}));
        // NaN is not equal to itself, so a comparison could not check it.
        EXPECT_TRUE(std::isnan(store->get("nan").asNumber()));
        EXPECT_TRUE(logged("carried over"));

        // The carried-over store takes member changes like any other.
        Value tracked = store->getTracked("inventory");
        // Changes the stored row in place and then names the key and the member, which tells the
        // store what to write.
        tracked.get("item_1").set("amount", 10);
        store->markChanged("inventory", "item_1");
        EXPECT_TRUE(store->flush());
    }
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_EQ(query(file(), "PRAGMA user_version"), "3");
    // One row for each of the three items, where the first schema kept the whole object in one
    // value.
    EXPECT_EQ(query(file(), "SELECT count(*) FROM members WHERE key = 'inventory'"), "3");
    auto reopened = open();
    EXPECT_EQ(reopened->get("inventory").get("item_1").get("amount").toNumber(), 10);
    // Writing item_1 again must keep the places of the members: item_9 still comes first.
    EXPECT_EQ(reopened->get("inventory").asObject().entries().front().first, "item_9");
}

TEST_F(LocalStoreFormatTest, ACarryOverThatMeetsADamagedValueLeavesTheFileUncarried) {
    fs::copy_file(KESTROVA_RUNTIME_FIXTURES "/store-format1.db", file());
    // "loaded" cut short after its member count; "inventory", before it in key order, is
    // carried over first and must not stay carried over.
    query(file(), "UPDATE entries SET value = x'010905' WHERE key = 'loaded'");
    // One damaged value makes the store start empty; it does not go on with the values that could
    // be read.
    EXPECT_TRUE(open()->keys().empty());
    EXPECT_TRUE(logged("\"loaded\""));
    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The file moved aside still has its first version number and no member table, so the steps
    // already done were rolled back and not just stopped.
    EXPECT_EQ(query(aside[0], "PRAGMA user_version"), "1");
    EXPECT_EQ(query(aside[0], "SELECT count(*) FROM sqlite_schema WHERE name = 'members'"), "0");
    // The first three bytes are compared, as six hex digits: the object is still whole in its own
    // entry and was not split into rows.
    EXPECT_EQ(query(aside[0], "SELECT hex(value) FROM entries WHERE key = 'inventory'").substr(0, 6),
              "010903");
}

TEST_F(LocalStoreFormatTest, MemberChangesReachDiskInTheObjectsOrderThroughEveryPath) {
    auto store = open();
    // A Value that holds an object is a handle to it. After store->set, changes made through table
    // are changes to the object in the store, and only the mark has to follow.
    Value table;
    auto put = [&](const std::string& name, double n) {
        Value row = Value::object();
        row.set("n", n);
        table.set(name, row);
        // The mark carries no value, only the names: what is written is what the object holds at
        // the flush.
        store->markChanged("t", name);
    };
    auto drop = [&](const std::string& name) {
        // The same mark serves a removal: the member is no longer in the object, so its row has to
        // go.
        table.asObject().remove(name);
        store->markChanged("t", name);
    };
    struct Step {
        const char* what;
        std::function<void()> apply;
    };
    // The steps build on each other in one store, with a flush and a comparison after each, so
    // their order matters. The members go from a, b, c over b, c, d, a to d, a, f, e, b before the
    // key becomes a number.
    const std::vector<Step> steps = {
        {"set whole",
         [&] {
             table = Value::object();
             for (const char* name : {"a", "b", "c"}) {
                 Value row = Value::object();
                 row.set("n", 0);
                 table.set(name, row);
             }
             store->set("t", table);
         }},
        {"one member changed inside",
         [&] {
             table.get("b").set("n", 2);
             store->markChanged("t", "b");
         }},
        {"a member added", [&] { put("d", 4); }},
        {"a member removed and set again goes last",
         [&] {
             // Both happen before one flush. The row for "a" exists on disk with the first place,
             // and has to end up behind "d".
             drop("a");
             put("a", 1);
         }},
        {"a member removed", [&] { drop("c"); }},
        {"members added, not in the order of their names",
         [&] {
             Value e = Value::object(), f = Value::object();
             // f goes in before e, but the marks are given the other way round. The order on disk
             // has to follow the object, not the marks.
             table.set("f", f);
             table.set("e", e);
             store->markChanged("t", "e");
             store->markChanged("t", "f");
         }},
        {"removed and set again under a mark of the whole key",
         [&] {
             // No member is named here, so the store has to find out by itself that "b" moved to
             // the end.
             table.asObject().remove("b");
             table.set("b", Value::object());
             store->markChanged("t");
         }},
        {"a member changed inside a handed-out row",
         [&] {
             // Watching comes before the change and takes the place of a mark afterwards.
             store->watchMember("t", "d");
             table.get("d").set("n", 40);
         }},
        {"the key becomes a number", [&] { store->set("t", 7); }},
        {"and an object again",
         [&] {
             // The object is a new one, so none of the members it had before the number may come
             // back.
             table = Value::object();
             table.set("x", 1);
             store->set("t", table);
         }},
        {"a new member of the new object", [&] { put("y", 2); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.apply();
        // Stops at the first failed flush, as the later steps would compare against a stale file.
        ASSERT_TRUE(store->flush());
        std::string where;
        // The left side is read from disk by a new store; the right side is what the first store
        // has in memory.
        EXPECT_TRUE(storetest::sameTree(open()->get("t"), store->getTracked("t"), where)) << where;
    }
}

TEST_F(LocalStoreFormatTest, AFlushAfterOneMemberChangedWritesThatMemberOnly) {
    auto store = open();
    Value table = Value::object();
    for (const char* name : {"a", "b", "c"}) table.set(name, Value::object());
    store->set("t", table);
    // All three members are on disk now, so the next flush has a choice of what to leave alone.
    ASSERT_TRUE(store->flush());

    // Someone else's write to member "b" shows whether the flush writes "b" again.
    { LocalStoreDatabase(file()).write({}, {{"t", "b", 1, LocalStoreCodec::encode(Value("outside"))}}); }
    table.get("c").set("changed", true);
    store->markChanged("t", "c");
    ASSERT_TRUE(store->flush());
    // Has to be read from the file: the first store does not know of the outside write and still
    // has its own "b".
    const Value onDisk = open()->get("t");
    EXPECT_EQ(onDisk.get("b").toText(), "outside");
    EXPECT_TRUE(onDisk.get("c").get("changed").toBoolean());
}

TEST_F(LocalStoreFormatTest, AWriteOfKeysAndMembersIsOneTransaction) {
    {
        LocalStoreDatabase db(file());
        // An object's entry holds an empty object, and its members are rows of their own with
        // their position.
        db.write({{"t", LocalStoreCodec::encode(Value::object())}, {"k", LocalStoreCodec::encode(Value(1))}},
                 {{"t", "a", 0, LocalStoreCodec::encode(Value(1))}});
        sqlite3* other = nullptr;
        sqlite3_open(file().c_str(), &other);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The write changes a key and removes a member. With the lock held elsewhere it has to
        // throw and leave both as they were.
        EXPECT_THROW(db.write({{"k", LocalStoreCodec::encode(Value(2))}}, {{"t", "a", 0, std::nullopt}}),
                     runtime::LocalStoreDatabaseError);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    auto store = open();
    // Both old values are there: neither half of the refused write reached the file.
    EXPECT_EQ(store->get("k").toNumber(), 1);
    EXPECT_EQ(store->get("t").get("a").toNumber(), 1);
}

TEST_F(LocalStoreFormatTest, MemberRowsOfNoObjectAndElementRowsOfNoListAreDamage) {
    // The cases in turn: a member without an entry, a member under an entry that is no object, a
    // member that cannot be decoded, an element without an entry, an element without its member,
    // an element under a member that is no list, and an element that cannot be decoded.
    for (const char* sql :
         {"INSERT INTO members VALUES ('orphan', 'm', 0, x'0103')",
          "INSERT INTO entries VALUES ('n', x'010501'); INSERT INTO members VALUES ('n', 'm', 0, x'0103')",
          "INSERT INTO entries VALUES ('o', x'010900'); INSERT INTO members VALUES ('o', 'm', 0, x'01ff')",
          "INSERT INTO elements VALUES ('orphan', 'm', 0, x'0103')",
          "INSERT INTO entries VALUES ('o', x'010900'); INSERT INTO elements VALUES ('o', 'm', 0, x'0103')",
          "INSERT INTO entries VALUES ('o', x'010900'); INSERT INTO members VALUES ('o', 'm', 0, x'010501');"
          "INSERT INTO elements VALUES ('o', 'm', 0, x'0103')",
          "INSERT INTO entries VALUES ('o', x'010900'); INSERT INTO members VALUES ('o', 'm', 0, x'010800');"
          "INSERT INTO elements VALUES ('o', 'm', 0, x'01ff')"}) {
        SCOPED_TRACE(sql);
        fs::remove_all(folder);
        fs::create_directories(folder);
        { LocalStoreDatabase made(file()); }
        // The store's own class made the tables just before, so the schema is right and only the
        // rows are wrong.
        query(file(), sql);
        // One stray row condemns the whole file: it is not skipped, and the keys beside it are not
        // used.
        EXPECT_TRUE(open()->keys().empty());
        EXPECT_EQ(asideFiles().size(), 1u);
    }
}

TEST_F(LocalStoreFormatTest, AFileOfTheSecondSchemaIsCarriedOverWithItsListsElementByElement) {
    fs::copy_file(OFFLINE_RUN, file());
    // The same content built in code, so the check does not rest on reading the file twice.
    const Value expected = testsupport::offlinerun::store();
    // Compares the keys as sorted lists, since their order does not matter here, and then each
    // value as a tree. It runs on the store that did the carry-over and again on one that only
    // reads the result.
    auto check = [&](LocalStore& store) {
        std::vector<std::string> keys = store.keys();
        std::vector<std::string> expectedKeys;
        for (const auto& entry : expected.asObject()) expectedKeys.push_back(entry.first);
        std::sort(keys.begin(), keys.end());
        std::sort(expectedKeys.begin(), expectedKeys.end());
        EXPECT_EQ(keys, expectedKeys);
        for (const auto& [key, value] : expected.asObject()) {
            std::string where;
            EXPECT_TRUE(storetest::sameTree(store.getTracked(key), value, where)) << key << ": " << where;
        }
    };
    {
        auto store = open();
        EXPECT_TRUE(logged("carried over from schema version 2"));
        check(*store);
    }
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_EQ(query(file(), "PRAGMA user_version"), "3");
    // One row for each pending case, where the second schema had the list in a single value.
    EXPECT_EQ(query(file(), "SELECT count(*) FROM elements WHERE key = 'statistic' AND member = 'actions'"),
              std::to_string(testsupport::offlinerun::CASES));
    EXPECT_EQ(query(file(), "SELECT hex(value) FROM members WHERE key = 'statistic' AND member = 'actions'"),
              "010800")
        << "the member holds the empty list, its elements are rows";
    // The elements of every list under this key together.
    EXPECT_EQ(query(file(), "SELECT count(*) FROM elements WHERE key = 'lists'"), "9");
    // Otherwise the message of the first opening would still be found after the second.
    logLines.clear();
    auto reopened = open();
    EXPECT_FALSE(logged("carried over"));
    check(*reopened);
}

TEST_F(LocalStoreFormatTest, AnElementPushedOrErasedWritesItsRowAlone) {
    fs::copy_file(OFFLINE_RUN, file());
    auto store = open();
    // Someone else's write to a row of the list shows whether a flush writes it again.
    {
        // Written behind the store's back, which has already read the list and keeps its own
        // element there.
        LocalStoreDatabase(file()).write(
            {}, {}, {{"statistic", "actions", 5, LocalStoreCodec::encode(Value("outside"))}});
    }
    // The list starts with 120 cases, ids 0 to 119. The push makes 121 and the erase at the front
    // brings it back to 120, now with ids 1 to 120.
    ASSERT_TRUE(store->pushElement("statistic", "actions", testsupport::offlinerun::pendingCase(120)));
    ASSERT_TRUE(store->eraseElement("statistic", "actions", 0));
    const uint64_t commits = store->commitCount();
    ASSERT_TRUE(store->flush());
    // The push and the erase share one commit.
    EXPECT_EQ(store->commitCount(), commits + 1);
    const Value onDisk = open()->getTracked("statistic").get("actions");
    ASSERT_EQ(onDisk.size(), 120u);
    // The row at position 5 is now element 4. Rows keep their positions when the front is erased,
    // so a single delete is enough and the outside text survives.
    EXPECT_EQ(onDisk.at(4).toText(), "outside") << "the flush wrote a row that it did not change";
    EXPECT_EQ(onDisk.at(0).get("id").toText(), "1");
    EXPECT_EQ(onDisk.at(119).get("id").toText(), "120");
    // The row of the erased element is gone and no other row was moved up into its place.
    EXPECT_EQ(query(file(), "SELECT count(*) FROM elements WHERE key = 'statistic' AND position = 0"), "0");

    // Nothing else changed, nothing written; what is no list member is refused.
    EXPECT_TRUE(store->flush());
    // A flush with nothing to write succeeds without a commit.
    EXPECT_EQ(store->commitCount(), commits + 1);
    // Refused in turn: a member that is no list, a key that is no object, a key that does not
    // exist, and index 120 in a list of 120, one past the end.
    EXPECT_FALSE(store->pushElement("statistic", "eventId", 1));
    EXPECT_FALSE(store->pushElement("language", "actions", 1));
    EXPECT_FALSE(store->pushElement("missing", "actions", 1));
    EXPECT_FALSE(store->eraseElement("statistic", "actions", 120));
    EXPECT_EQ(store->getTracked("statistic").get("actions").size(), 120u);
}

TEST_F(LocalStoreFormatTest, ListMembersReachDiskElementByElementThroughEveryPath) {
    auto store = open();
    // Shares its object with the store once it is set, so the steps can change it directly or
    // through the store.
    Value log;
    // Looked up anew on every call, since some steps replace the list or the whole object.
    auto cases = [&]() -> Value::List& { return log.get("cases").asList(); };
    // Pushes and erases go through the store, which learns of the change that way and needs no
    // mark.
    auto push = [&](Value element) { EXPECT_TRUE(store->pushElement("log", "cases", std::move(element))); };
    auto erase = [&](size_t index) { EXPECT_TRUE(store->eraseElement("log", "cases", index)); };
    struct Step {
        const char* what;
        std::function<void()> apply;
    };
    // As with the members, each step starts from what the one before left on disk. They mix pushes
    // and erases, which touch single rows, with marks and replacements, after which the rows may
    // no longer match the list.
    const std::vector<Step> steps = {
        {"set whole",
         [&] {
             log = Value::object();
             log.set("cases", Value::list({0, 1, 2}));
             log.set("next", 3);
             store->set("log", log);
         }},
        {"pushed",
         [&] {
             push(3);
             push(Value::list({4, Value::object()}));
         }},
        {"erased at the front, in the middle and at the end",
         [&] {
             // From 0, 1, 2, 3 and the inner list, this leaves 1, 2, 3 and the inner list, then 1,
             // 3 and the inner list, then 1 and 3.
             erase(0);
             erase(1);
             erase(cases().size() - 1);
         }},
        {"pushed and erased before a flush",
         [&] {
             // 1, 3, 5, 6 and then without index 2: the 5 is gone before any flush, so no row for
             // it may appear, while the 6 behind it has to be written.
             push(5);
             push(6);
             erase(2);
         }},
        {"erased down to nothing and pushed again",
         [&] {
             while (!cases().empty()) erase(0);
             // The list is empty in between, but both happen before one flush: the old rows must
             // go and the new one must stay.
             push("seven");
         }},
        {"changed in place under a mark of the member",
         [&] {
             push(8);
             // Written straight into the list, past the store, so it is the mark that reports it.
             // The push before it is still waiting for the same flush.
             cases()[0] = Value("changed");
             store->markChanged("log", "cases");
         }},
        {"pushed after the mark", [&] { push(9); }},
        {"another member changed beside a push",
         [&] {
             // A change to one member's row and a new element of another member have to go out in
             // the same flush.
             log.set("next", 10);
             store->markChanged("log", "next");
             push(10);
         }},
        {"erased at the front while two members are added and only the first is marked",
         [&] {
             erase(0);
             log.set("added", 1);
             // "later" is never marked, but the comparison after the flush expects it on disk as
             // well.
             log.set("later", 2);
             store->markChanged("log", "added");
         }},
        {"the list becomes a number",
         [&] {
             // The member's own row changes kind, and its element rows have to go: left behind,
             // they would be damage to the next reader.
             log.set("cases", 5);
             store->markChanged("log", "cases");
         }},
        {"and a list again",
         [&] {
             // The new list starts without rows, and nothing of the old elements may show through.
             log.set("cases", Value::list({"a", "b"}));
             store->markChanged("log", "cases");
         }},
        {"the member removed",
         [&] {
             // The member's row and its elements have to disappear together.
             log.asObject().remove("cases");
             store->markChanged("log", "cases");
         }},
        {"set again, last in the object",
         [&] {
             // The member now comes after next, added and later, and an element is pushed before
             // the new list has ever been written.
             log.set("cases", Value::list({Value::object()}));
             store->markChanged("log", "cases");
             push(11);
         }},
        {"an element put in front under a mark of the whole key",
         [&] {
             // Shifts every element by one, and the mark does not even say which member changed.
             cases().insert(cases().begin(), Value("first"));
             store->markChanged("log");
         }},
        {"the key set anew",
         [&] {
             // A new object under the same key: the rows of the old members and of the longer list
             // must not mix with it.
             log = Value::object();
             log.set("cases", Value::list({1}));
             store->set("log", log);
         }},
        {"pushed onto the new object's list", [&] { push(2); }},
        {"changed inside a handed-out list, and pushed while it is watched",
         [&] {
             // Unlike the steps above, no mark follows this change: the list came from get, and
             // the store has to notice the change even with a push to the same list in the same
             // flush.
             store->get("log").get("cases").asList()[0] = Value(100);
             push(3);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.apply();
        ASSERT_TRUE(store->flush());
        std::string where;
        // A fresh store puts the list together from its rows, so a row lost, left over or out of
        // place shows up here.
        EXPECT_TRUE(storetest::sameTree(open()->getTracked("log"), store->getTracked("log"), where)) << where;
    }
}

// A carry-over that does not finish (the process killed, or a write refused, when the file
// may grow no further) leaves the file as the earlier build wrote it: the next start
// carries it over whole.
TEST_F(LocalStoreFormatTest, AnInterruptedCarryOverLeavesTheStoreOfTheEarlierSchemaAsItWas) {
    // A long run offline: the fixture's cases many times over, about 800 KB of them.
    const Value cases = testsupport::offlinerun::pendingCases();
    Value longRun = Value::list();
    for (int round = 0; round < 25; ++round)
        for (const Value& entry : cases.asList()) longRun.push(entry);
    const std::string blob = LocalStoreCodec::encode(longRun);
    constexpr rlim_t FILE_LIMIT = 256 * 1024;
    // Even half of the list is too large for the limit, so the carry-over cannot finish under it.
    ASSERT_GT(blob.size(), 2 * FILE_LIMIT);
    // The same limit gives both failures: SIGXFSZ kills the process by default, and when it is
    // ignored the write fails with an error.
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "write refused");
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(OFFLINE_RUN, file());
        // Puts the long list where the fixture had the short one, still in the form of the second
        // schema.
        writeBlob(file(), "UPDATE members SET value = ?1 WHERE key = 'statistic' AND member = 'actions'",
                  blob);
        const std::string before =
            query(file(), "SELECT hex(value) FROM members WHERE key = 'statistic' AND member = 'actions'");

        // The limits hold only for the child, so this process can still open the file without them
        // afterwards.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            core::Log::setLevel(core::LogLevel::Off);
            const rlimit noCore{0, 0};
            // The default action of SIGXFSZ also dumps core; a limit of zero keeps a core file
            // from being written.
            setrlimit(RLIMIT_CORE, &noCore);
            // Past this size no file may grow: the carry-over's log grows past it.
            if (!killed) signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{FILE_LIMIT, FILE_LIMIT};
            setrlimit(RLIMIT_FSIZE, &limit);
            int status = 0;
            {
                // The constructor starts the carry-over, so in the killed case the child gets no
                // further than this.
                LocalStore store("rur3", file(), clock);
                // Code 3 would mean that the store shows the data although its carry-over was
                // refused.
                status = store.has("statistic") ? 3 : 0;  // refused: the store goes on in memory
            }
            // Leaves without the exit handlers and static destructors inherited from the test
            // process. The block above has already closed the store.
            _exit(status);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (killed) {
            // Makes sure that the size limit ended the child and not some other crash.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
            // Killed in the middle: its log holds what the carry-over had written.
            const fs::path log = file().string() + "-wal";
            // A log of more than half the limit shows that the carry-over was well under way. No
            // log counts as 0 and fails.
            EXPECT_GT(fs::exists(log) ? fs::file_size(log) : 0, FILE_LIMIT / 2);
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }

        // An unfinished carry-over is not damage, so the file has to stay in its place.
        EXPECT_TRUE(asideFiles().empty());
        // Whatever is in the log without a commit does not count for a new connection, which
        // therefore sees the second schema with no element table.
        EXPECT_EQ(query(file(), "PRAGMA user_version"), "2");
        EXPECT_EQ(query(file(), "SELECT count(*) FROM sqlite_schema WHERE name = 'elements'"), "0");
        EXPECT_TRUE(query(file(),
                          "SELECT hex(value) FROM members WHERE key = 'statistic' AND member = "
                          "'actions'") == before)
            << "the pending cases were changed";

        // The same file again, now without a limit: this carry-over runs to its end.
        auto store = open();
        std::string where;
        EXPECT_TRUE(storetest::sameTree(store->getTracked("statistic").get("actions"), longRun, where))
            << where;
        // A key without any list has to come through as well.
        EXPECT_EQ(store->getTracked("language").toText(), "de");
        EXPECT_EQ(query(file(), "PRAGMA user_version"), "3");
        // Nothing was moved aside on the second attempt either.
        EXPECT_TRUE(asideFiles().empty());
    }
}
