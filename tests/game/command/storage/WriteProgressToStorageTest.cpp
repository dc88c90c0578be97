/*
 * Feeds the server's progress, JSON lists of rows keyed by table, to the write command and
 * compares the stored rows with what was there before. Rows are checked in the live store, and
 * where durability matters also through a second registry that reads the same directory. The last
 * test covers the reset command, which flushes in the same way and keeps the rows.
 */
#include <gtest/gtest.h>

#include "game/command/storage/ResetStorage.h"
#include "game/command/storage/WriteProgressToStorage.h"
#include "game/model/dataStorage/DataStorageFixture.h"
#include "game/model/dataStorage/table/TableRecord.h"

using namespace game;
using namespace storagetest;
using platform::core::Value;

namespace {

struct WriteProgressTest : DataStorageFixture {
    std::shared_ptr<WebDataStorage> storage;

    void SetUp() override {
        DataStorageFixture::SetUp();
        // Keeps the storage for the tests and maps the same object in the injector. This has to
        // precede any `write`, whose command is instantiated from that injector.
        injector->map<DataStorage>().toValue(storage = startStorage());
    }
    void write(const std::string& json) {
        auto command = injector->instantiate<WriteProgressToStorage>();
        command->execute(Value::fromJson(json));
    }
    Value row(const DataTableType& type, const std::string& pk) { return store()->get(type.name()).get(pk); }
    // What a new process would read from disk.
    Value onDisk(const DataTableType& type, const std::string& pk) {
        // Opening a separate registry avoids the live store's memory, so a value found here has
        // really been saved.
        platform::runtime::LocalStoreRegistry fresh(dir / "storage", clock);
        return fresh.open("rur3")->get(type.name()).get(pk);
    }
};

}  // namespace

TEST_F(WriteProgressTest, TheServersColumnsWinAndEverythingElseStays) {
    // A local row with a start time the server does not send. It must survive the merge, while the
    // state comes from the server.
    auto quest = storage->getRecord(Source(DataTableType::QUEST, {"case_1", "1.2"}));
    quest->createRecord();
    quest->setValue("start_time", 500);
    // Counted after the local changes, which may log cases of their own, so the comparison at the
    // end covers only the write.
    const size_t logged = pendingCases().size();
    write(R"({"quest": [{"@pk": "case_1:1.2", "state": "completed", "show_new": true},
                        {"@pk": "case_1:1.3", "state": "active"}],
              "claim": [{"@pk": "7", "item_id": "magnifier"}],
              "payment": [{"@pk": "1"}],
              "item": []})");
    // The row keeps its 500 and gains the state; `show_new` was sent but is not stored.
    EXPECT_EQ(row(DataTableType::QUEST, "case_1:1.2").toJson(), R"({"state":"completed","start_time":500})");
    // A row missing here holds only what the server sent: no defaults.
    EXPECT_EQ(row(DataTableType::QUEST, "case_1:1.3").toJson(), R"({"state":"active"})");
    // Both tables came with a row, yet neither is written to the store.
    EXPECT_TRUE(store()->get("claim").isUndefined());
    EXPECT_TRUE(store()->get("payment").isUndefined());
    EXPECT_EQ(pendingCases().size(), logged);
}

TEST_F(WriteProgressTest, ABadRowIsLeftOutAndTheOthersAreWritten) {
    // The bad entries are a quest key with only one of its two parts, a row without a key, a plain
    // string and an unknown table. They surround good rows, so the checks below show that a bad
    // entry does not stop the ones after it.
    write(R"({"quest": [{"@pk": "case_1", "state": "active"},
                        {"state": "active"},
                        "not a row",
                        {"@pk": "case_2:2.1", "state": "completed"}],
              "no_such_table": [{"@pk": "x", "state": "y"}],
              "item": [{"@pk": "magnifier", "amount": 3}]})");
    EXPECT_TRUE(row(DataTableType::QUEST, "case_1").isUndefined());
    EXPECT_EQ(row(DataTableType::QUEST, "case_2:2.1").get("state").asText(), "completed");
    EXPECT_EQ(row(DataTableType::INVENTORY, "magnifier").get("amount").toNumber(), 3);
}

TEST_F(WriteProgressTest, TheWrittenProgressIsOnDiskWhenTheWriteEnds) {
    write(R"({"item": [{"@pk": "magnifier", "amount": 3}]})");
    EXPECT_EQ(onDisk(DataTableType::INVENTORY, "magnifier").get("amount").toNumber(), 3);
}

TEST_F(WriteProgressTest, TheResetFlushesWithoutRemovingRows) {
    auto item = storage->getRecord(Source(DataTableType::INVENTORY, {"lamp"}));
    item->createRecord();
    // Written through the record alone. The reset is what the test relies on to bring the amount
    // to disk, and the live row must still be there afterwards.
    item->setInt("amount", 2);
    ResetStorage().execute();
    EXPECT_EQ(onDisk(DataTableType::INVENTORY, "lamp").get("amount").toNumber(), 2);
    EXPECT_EQ(row(DataTableType::INVENTORY, "lamp").get("amount").toNumber(), 2);
}
