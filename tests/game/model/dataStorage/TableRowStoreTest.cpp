// The table layer tells the store which row it changed, so that a flush writes that row.
#include "game/model/dataStorage/DataStorageFixture.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/TableRecord.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStore.h"

using namespace game;
using platform::core::Value;
using storagetest::Source;

namespace {

struct TableRowStoreTest : storagetest::DataStorageFixture {
    // What a fresh process reads from the table's entry.
    Value afterRestart(const std::string& table) {
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        return store()->get(table);
    }
};

}  // namespace

TEST_F(TableRowStoreTest, RowsChangedRemovedAndMadeAgainReachDiskInTheTablesOrder) {
    auto storage = startStorage();
    auto table = storage->getTable(DataTableType::QUEST_TASK);
    for (const char* task : {"t1", "t2", "t3"}) table->getRecord({"case_1", "1.1", task})->createRecord();
    turn();
    store()->flush();

    auto first = table->getRecord({"case_1", "1.1", "t1"});
    first->deleteRecord();
    first->createRecord();
    first->setValue("current_attempts", 4);
    table->getRecord({"case_1", "1.1", "t2"})->deleteRecord();
    // A tree inside a row, handed out and changed in place.
    auto third = table->getRecord({"case_1", "1.1", "t3"});
    third->setValue("completed", Value::list());
    turn();
    store()->flush();
    third->getValue("completed").push(7);
    store()->flush();

    const Value rows = afterRestart("quest_task");
    std::vector<std::string> order;
    for (const auto& [key, row] : rows.asObject()) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"case_1:1.1:t3", "case_1:1.1:t1"}));
    EXPECT_EQ(rows.get("case_1:1.1:t1").get("current_attempts").toNumber(), 4);
    EXPECT_EQ(rows.get("case_1:1.1:t3").get("completed").at(0).toNumber(), 7);
}
