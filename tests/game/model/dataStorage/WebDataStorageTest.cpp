/*
 * Checks when the data storage becomes ready, how it creates table entries and when changes get
 * from memory to the database file. A write through a record obtained from the storage asks for a
 * flush, and that flush runs on a later loop turn, so the tests write, call turn and then compare
 * the store with the file. Edits that bypass those records ask for nothing and need an explicit
 * flush. Restarts are played by replacing the registry over the same folder.
 */
#include "game/model/dataStorage/DataStorageFixture.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/QuestTaskTableRecord.h"
#include "game/model/dataStorage/table/TableRecord.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStoreCodec.h"
#include "platform/runtime/LocalStoreDatabase.h"

using namespace game;
using platform::core::Value;
using storagetest::Source;

namespace {

struct WebDataStorageTest : storagetest::DataStorageFixture {
    // What the database file holds under a key, read past the store.
    Value onDisk(const std::string& key) {
        // Opening the file anew for each call shows just what has been written, so a change still
        // held in the store's memory does not appear here.
        platform::runtime::LocalStoreDatabase db(registry->fileOf("rur3"));
        for (const auto& row : db.readAll())
            if (row.key == key) return platform::runtime::LocalStoreCodec::decode(row.blob);
        // An absent key gives an undefined value, which lets a test tell "not written yet" from a
        // stored empty object.
        return Value();
    }
};

}  // namespace

TEST_F(WebDataStorageTest, BecomesReadyOneSecondAfterRegisterAndFiresOnce) {
    auto storage = startStorage();
    int fired = 0;
    ITrigger* sender = nullptr;
    auto connection = storage->triggerSignal().add([&](ITrigger* t) {
        ++fired;
        sender = t;
    });
    EXPECT_FALSE(storage->dataStorageReady());
    // The two steps bracket the limit: at 999 ms the trigger is still false, and one more
    // millisecond makes 1000 and fires it.
    advance(999);
    EXPECT_FALSE(storage->triggerValue());
    advance(1);
    EXPECT_TRUE(storage->dataStorageReady());
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(sender, storage.get());
    advance(5000);
    EXPECT_EQ(fired, 1);
}

TEST_F(WebDataStorageTest, ATableIsOneObjectOverAnEntryCreatedOnFirstUse) {
    auto storage = startStorage();
    EXPECT_FALSE(store()->has("collection"));
    auto table = storage->getTable(DataTableType::COLLECTION);
    EXPECT_EQ(storage->getTable(DataTableType::COLLECTION), table);
    EXPECT_TRUE(store()->get("collection").isObject());
    // First use creates the entry in the store's memory alone; the file gets it with the flush
    // below.
    EXPECT_TRUE(onDisk("collection").isUndefined());
    store()->flush();
    EXPECT_TRUE(onDisk("collection").isObject());
    EXPECT_EQ(&table->tableType(), &DataTableType::COLLECTION);
}

TEST_F(WebDataStorageTest, TwentyChangesInOneTurnAreOneFlushOnTheNextTurn) {
    auto storage = startStorage();
    auto record = storage->getRecord(Source(DataTableType::GAME_EVENT, {"spring"}));
    record->createRecord();
    turn();
    // The count is taken after the turn that flushed the new row, so that commit is not mistaken
    // for one caused by the twenty writes.
    const uint64_t before = store()->commitCount();
    for (int i = 1; i <= 20; ++i) record->setInt("score", i);
    EXPECT_TRUE(storage->flushPending());
    EXPECT_EQ(store()->commitCount(), before);
    turn();
    EXPECT_FALSE(storage->flushPending());
    EXPECT_EQ(store()->commitCount(), before + 1);
    EXPECT_EQ(onDisk("game_event").get("spring").get("score").toNumber(), 20);
    // A further turn with nothing changed must not commit again, so the count stays at before + 1.
    turn();
    EXPECT_EQ(store()->commitCount(), before + 1);
}

TEST_F(WebDataStorageTest, RecordChangesReachDiskAndAFreshStartReadsThem) {
    {
        auto storage = startStorage();
        auto task = std::dynamic_pointer_cast<QuestTaskTableRecord>(
            storage->getRecord(Source(DataTableType::QUEST_TASK, {"case_1", "1.1", "t1"})));
        ASSERT_TRUE(task);
        task->createRecord();
        task->setCompleted(true);
        task->setCurrentAttempts(3);
        turn();
    }
    // A new process: new registry, new storage.
    registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
    // Installed before startStorage, so that the second storage starts with the new registry in
    // place and not the one just released.
    platform::runtime::LocalStoreRegistry::install(registry.get());
    auto storage = startStorage();
    auto task = std::dynamic_pointer_cast<QuestTaskTableRecord>(
        storage->getRecord(Source(DataTableType::QUEST_TASK, {"case_1", "1.1", "t1"})));
    EXPECT_TRUE(task->completed());
    EXPECT_EQ(task->currentAttempts(), 3);
}

TEST_F(WebDataStorageTest, RowsEditedPastTheTableLayerWaitForTheNextFlush) {
    auto storage = startStorage();
    auto record = storage->getRecord(Source(DataTableType::QUEST_TASK, {"case_1", "1.1", "t1"}));
    record->createRecord();
    turn();
    // The tasks menu keeps its own field in the row, and the items controller its rows.
    storage->getTable(DataTableType::QUEST_TASK)->source().get("case_1:1.1:t1").set("show_new", true);
    turn();
    // The edit went into the row's value directly and no record reported it, so the turn had no
    // flush to run.
    EXPECT_FALSE(onDisk("quest_task").get("case_1:1.1:t1").has("show_new"));
    store()->flush();
    EXPECT_TRUE(onDisk("quest_task").get("case_1:1.1:t1").get("show_new").toBoolean());
}

TEST_F(WebDataStorageTest, ServerWritesStraightFromTheTableGoWithTheNextFlush) {
    auto storage = startStorage();
    auto record = storage->getTable(DataTableType::QUEST)->getRecord({"case_1", "q1"});
    record->setValueFromServer("state", "active");
    turn();
    EXPECT_FALSE(storage->flushPending()) << "a record straight from a table tells nobody";
    store()->flush();
    EXPECT_EQ(onDisk("quest").get("case_1:q1").get("state").toText(), "active");
}

TEST_F(WebDataStorageTest, RemoveStopsListeningButAPendingFlushStillRuns) {
    auto storage = startStorage();
    auto record = storage->getRecord(Source(DataTableType::TUTOR, {"intro"}));
    record->createRecord();
    storage->remove();
    // createRecord asked for this flush before remove was called, and remove does not cancel it.
    EXPECT_TRUE(storage->flushPending());
    turn();
    EXPECT_TRUE(onDisk("tutor").get("intro").isObject());
    record->setInt("steps", 2);
    // The write comes after remove, so the storage no longer hears it and asks for no flush.
    EXPECT_FALSE(storage->flushPending());

    // Even a storage that ended (a restart) leaves its asked-for flush behind.
    auto next = startStorage();
    next->getRecord(Source(DataTableType::TUTOR, {"intro"}))->setInt("steps", 3);
    // The test gives up its storage between the write and the turn, so the flush must not depend
    // on this pointer.
    next.reset();
    turn();
    EXPECT_EQ(onDisk("tutor").get("intro").get("steps").toNumber(), 3);
}

TEST_F(WebDataStorageTest, AnEntryThatIsNoTableIsReplacedAndLogged) {
    store()->set("room", "not rows");
    std::vector<std::string> lines;
    platform::core::Log::setSink(
        [&](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });
    auto storage = startStorage();
    auto table = storage->getTable(DataTableType::ROOM);
    // The sink holds a reference to the local list, so it is taken out before an assertion can
    // leave the test early.
    platform::core::Log::setSink(nullptr);
    EXPECT_TRUE(table->source().isObject());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not rows"), std::string::npos);
}
