/*
 * Checks a key-value store kept in an SQLite file by running it against real files in a temporary
 * folder. Tests change the store through its handles, then compare three views: what the store
 * returns, what a separate database connection reads from the file, and what was logged.
 * Durability is checked by ending a child process without clean-up, by destroying the registry,
 * and by holding SQLite locks from a second connection. The order of sets, flushes and lock
 * releases is what each test is about, so moving a step usually changes what is proved.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreCodec.h"
#include "platform/runtime/LocalStoreDatabase.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/ValueTrees.h"
#include "support/TempDir.h"

using namespace platform;
using core::Value;
using runtime::LocalStore;
using runtime::LocalStoreDatabase;
using runtime::LocalStoreRegistry;
namespace fs = std::filesystem;

namespace {

// Holds one test's folder, clock and captured log. The folder is not created here, so a test that
// plants a file before opening a registry has to create it first.
struct LocalStoreTest : ::testing::Test {
    testsupport::TempDir dir;
    fs::path folder = dir / "storage";
    core::VirtualClock clock;
    std::vector<std::string> logLines;

    void SetUp() override {
        // The sink captures this fixture, so TearDown has to replace it before logLines is
        // destroyed; a later log line would otherwise write into a dead vector.
        core::Log::setSink([this](core::LogLevel, const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override { core::Log::setSink(nullptr); }

    fs::path file() const { return folder / "rur3.db"; }

    // What a fresh process would find on disk, read without the store.
    std::map<std::string, Value> onDisk() const {
        // Each call opens the file anew and decodes every row, so the result is a snapshot that
        // later flushes don't change. Indexing it with an absent key yields a default Value, not
        // an error.
        std::map<std::string, Value> out;
        LocalStoreDatabase db(file());
        for (const auto& row : db.readAll()) out[row.key] = runtime::LocalStoreCodec::decode(row.blob);
        return out;
    }

    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        // Both conditions matter: a companion such as "x.corrupt-1.db-wal" contains the marker,
        // but its extension is ".db-wal", so it isn't counted as another moved database. The
        // iterator throws if the folder doesn't exist.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos &&
                entry.path().extension() == ".db")
                out.push_back(entry.path());
        return out;
    }

    bool logged(const std::string& part) const {
        for (const auto& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

// The mask drops the file type bits, so a regular file with mode 0100600 compares equal to 0600.
mode_t modeOf(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

}  // namespace

TEST_F(LocalStoreTest, OpenersShareOneLiveMapAndNothingReachesDiskBeforeAFlush) {
    LocalStoreRegistry registry(folder, clock);
    auto a = registry.open("rur3");
    auto b = registry.open("rur3");
    EXPECT_EQ(a, b);
    a->set("language", "en");
    Value loaded = Value::object();
    a->set("loaded", loaded);
    EXPECT_EQ(b->get("language").toText(), "en");
    // The tree is changed through the local handle after it was set, and the other opener sees it:
    // the store keeps the same tree, not a copy taken by set.
    loaded.set("pack", true);
    EXPECT_TRUE(b->get("loaded").get("pack").toBoolean());
    EXPECT_TRUE(onDisk().empty());

    EXPECT_TRUE(a->flush());
    EXPECT_EQ(onDisk().size(), 2u);
    EXPECT_TRUE(onDisk()["loaded"].get("pack").toBoolean());
    EXPECT_NE(registry.open("other"), a);
}

// Holds nest by count. With two holds, the first release returns false and writes nothing; the
// second performs the flushes asked meanwhile as one commit. The registry sits in a unique_ptr so
// that the test can end it before reading the disk.
TEST_F(LocalStoreTest, FlushesAskedUnderAHoldAreDoneOnceByTheEndOfTheLastHold) {
    auto registry = std::make_unique<LocalStoreRegistry>(folder, clock);
    auto store = registry->open("rur3");
    store->holdFlushes();
    store->holdFlushes();
    store->set("row", 1);
    EXPECT_FALSE(store->flush()) << "a held flush puts nothing on disk";
    store->set("log", 1);
    store->flush();
    EXPECT_FALSE(store->releaseFlushes()) << "an inner hold ends without writing";
    EXPECT_TRUE(onDisk().empty());
    const uint64_t commits = store->commitCount();
    EXPECT_TRUE(store->releaseFlushes());
    EXPECT_EQ(store->commitCount(), commits + 1);
    EXPECT_EQ(onDisk().size(), 2u);
    // A hold with no flush asked ends without one; a release without a hold does nothing.
    store->holdFlushes();
    // The changed row stays in memory only, because no flush is asked during this hold. It is the
    // pending value that the clean exit below has to write.
    store->set("row", 2);
    EXPECT_FALSE(store->releaseFlushes());
    EXPECT_FALSE(store->releaseFlushes());
    EXPECT_EQ(onDisk()["row"].toNumber(), 1);
    // A clean exit writes what a hold kept.
    store->holdFlushes();
    // The test's own handle goes first and the registry second, so nothing keeps the store alive
    // when the disk is read.
    store.reset();
    registry.reset();
    EXPECT_EQ(onDisk()["row"].toNumber(), 2);
}

TEST_F(LocalStoreTest, EveryKindSurvivesAFreshProcess) {
    const Value tree = storetest::everyKind();
    // The writer is another process that ends without any clean-up: only the flush counts.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        LocalStoreRegistry registry(folder, clock);
        auto store = registry.open("rur3");
        // Each member is stored twice, as a key of its own and inside "tree", because an undefined
        // value is dropped at the top level but must survive as a member of a tree.
        for (const auto& [key, member] : tree.asObject()) store->set(key, member);
        store->set("tree", tree);
        // _exit skips destructors, so the flush of a clean exit can't hide a missing write. The
        // status carries the flush result to the parent, which opens the file only after waitpid.
        _exit(store->flush() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    LocalStoreRegistry registry(folder, clock);
    auto store = registry.open("rur3");
    std::string where;
    EXPECT_TRUE(storetest::sameTree(store->get("tree"), tree, where)) << where;
    for (const auto& [key, member] : tree.asObject()) {
        if (member.isUndefined()) {
            EXPECT_FALSE(store->has(key));  // an absent top-level value is no key
            continue;
        }
        EXPECT_TRUE(storetest::sameTree(store->get(key), member, where)) << key << ": " << where;
    }
}

TEST_F(LocalStoreTest, AFlushWritesOnlyTheKeysThatChanged) {
    LocalStoreRegistry registry(folder, clock);
    auto store = registry.open("rur3");
    store->set("a", 1);
    store->set("b", 1);
    store->set("gone", 1);
    ASSERT_TRUE(store->flush());
    const uint64_t commits = store->commitCount();
    // A flush with nothing to write still returns true; only the unchanged commit count shows that
    // it did no work.
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(store->commitCount(), commits) << "nothing changed, nothing written";

    // Someone else's write to "b" shows whether the store writes "b" again.
    { LocalStoreDatabase(file()).write({{"b", runtime::LocalStoreCodec::encode(Value("outside"))}}); }
    store->set("a", 2);
    store->remove("gone");
    // The store's last written value for "b" is 1, while the file now holds "outside". Setting 1
    // again must leave "outside" in place, which shows that the comparison is with what the store
    // last wrote, not with the file.
    store->set("b", 1);  // written through the API with the value already on disk: no write
    ASSERT_TRUE(store->flush());
    auto disk = onDisk();
    EXPECT_EQ(disk["a"].toNumber(), 2);
    EXPECT_EQ(disk["b"].toText(), "outside");
    EXPECT_FALSE(disk.count("gone"));
}

TEST_F(LocalStoreTest, ChangesDeepInsideHandedOutTreesAreNeverLost) {
    LocalStoreRegistry registry(folder, clock);
    auto store = registry.open("rur3");
    Value tables = Value::object();
    tables.set("rows", Value::list({Value::object()}));
    store->set("item", tables);
    ASSERT_TRUE(store->flush());

    // A holder keeps a row from an earlier read and changes it after several flushes.
    Value row = store->get("item").get("rows").at(0);
    // This flush finds nothing changed, yet the row is still held outside. The store must go on
    // checking "item" afterwards, or the amounts 5 and 6 set below would be lost.
    ASSERT_TRUE(store->flush());
    row.set("amount", 5);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(onDisk()["item"].get("rows").at(0).get("amount").toNumber(), 5);
    row.set("amount", 6);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(onDisk()["item"].get("rows").at(0).get("amount").toNumber(), 6);

    Value puzzles = Value::object();
    store->set("puzzles", puzzles);
    ASSERT_TRUE(store->flush());
    store->get("puzzles").set("board", Value::bytes({1, 2, 3}));
    // The bytes are altered in place, with no call on the store that could announce the change.
    store->get("puzzles").get("board").asBytes().push_back(4);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(onDisk()["puzzles"].get("board").asBytes(), (Value::Bytes{1, 2, 3, 4}));

    // A tracked holder reports its own changes.
    Value table = store->getTracked("puzzles");
    table.set("puzzle_dialog", true);
    // A change made through getTracked is announced by the holder, so this call belongs between
    // the change and the flush.
    store->markChanged("puzzles");
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(onDisk()["puzzles"].get("puzzle_dialog").toBoolean());
}

TEST_F(LocalStoreTest, ACleanExitFlushesAndTheFilesArePrivate) {
    {
        LocalStoreRegistry registry(folder, clock);
        registry.open("rur3")->set("server", Value::object());
        // The key is added after the set and no flush is called, so only the end of the registry's
        // scope can bring it to disk.
        registry.open("rur3")->get("server").set("auth_key", "k");
    }
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file()), 0600u);
    EXPECT_EQ(onDisk()["server"].get("auth_key").toText(), "k");
}

TEST_F(LocalStoreTest, NamesThatAreNoPlainFileNameAreRefused) {
    LocalStoreRegistry registry(folder, clock);
    for (const char* name : {"", "../rur3", "a/b", ".hidden", "a b"})
        EXPECT_THROW(registry.open(name), core::MessageError) << name;
    // "../rur3" taken relative to the storage folder would land here, one level up.
    EXPECT_FALSE(fs::exists(dir / "rur3.db"));
}

TEST_F(LocalStoreTest, ADamagedFileIsMovedAsideAndTheGameStartsEmpty) {
    fs::create_directories(folder);
    const std::string junk = "not a database, a power cut left this here\n";
    { std::ofstream(file(), std::ios::binary) << junk; }

    LocalStoreRegistry registry(folder, clock);
    auto store = registry.open("rur3");
    EXPECT_TRUE(store->keys().empty());
    EXPECT_TRUE(logged("moved aside")) << (logLines.empty() ? "" : logLines.back());
    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The time stamp follows the fixture's virtual clock, which is why the exact name can be
    // expected.
    EXPECT_EQ(aside[0].filename(), "rur3.corrupt-20270101-000000.db");
    std::ifstream kept(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), junk);

    store->set("language", "de");
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(onDisk()["language"].toText(), "de");
}

TEST_F(LocalStoreTest, AValueThatCannotBeDecodedMovesTheFileAside) {
    fs::create_directories(folder);
    {
        LocalStoreDatabase db(file());
        // One undecodable row condemns the whole file: "good" isn't loaded either, and both rows
        // stay readable in the file moved aside. The explicit length makes the blob exactly three
        // bytes.
        db.write(
            {{"good", runtime::LocalStoreCodec::encode(Value(1))}, {"bad", std::string("\x01\x09\x05", 3)}});
    }
    LocalStoreRegistry registry(folder, clock);
    EXPECT_TRUE(registry.open("rur3")->keys().empty());
    EXPECT_TRUE(logged("\"bad\""));
    ASSERT_EQ(asideFiles().size(), 1u);
    EXPECT_EQ(LocalStoreDatabase(asideFiles()[0]).readAll().size(), 2u);
}

TEST_F(LocalStoreTest, AFailedFlushKeepsTheChangesAndTheNextFlushWritesThem) {
    LocalStoreRegistry registry(folder, clock);
    auto store = registry.open("rur3");
    store->set("a", 1);
    Value log = Value::object();
    log.set("cases", Value::list({1, 2, 3}));
    store->set("log", log);
    ASSERT_TRUE(store->flush());

    sqlite3* other = nullptr;
    sqlite3_open(file().c_str(), &other);
    // BEGIN IMMEDIATE takes SQLite's write lock, so the store's flush can't commit until the
    // ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->set("a", 2);
    store->set("b", "new");
    // The list goes from [1,2,3] to [2,3,4] here and to [3,4,5] after the second pair. The disk
    // keeps [1,2,3] until the last flush, which must apply all four element changes once and in
    // order.
    store->pushElement("log", "cases", 4);
    store->eraseElement("log", "cases", 0);
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(logged("flush failed"));
    EXPECT_EQ(store->getTracked("a").toNumber(), 2);
    // Changes made after the failure go with the ones that wait.
    store->pushElement("log", "cases", 5);
    store->eraseElement("log", "cases", 0);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(onDisk()["a"].toNumber(), 1);
    EXPECT_EQ(onDisk()["log"].get("cases").toJson(), "[1,2,3]");
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(onDisk()["a"].toNumber(), 2);
    EXPECT_EQ(onDisk()["b"].toText(), "new");
    EXPECT_EQ(onDisk()["log"].get("cases").toJson(), "[3,4,5]");
}

TEST_F(LocalStoreTest, AFileThatCouldNotBeOpenedAtStartIsKeptWhenItIsReachedLater) {
    fs::create_directories(folder);
    { LocalStoreDatabase(file()).write({{"progress", runtime::LocalStoreCodec::encode(Value("old"))}}); }
    // Another process holds the file exclusively while the game starts.
    sqlite3* other = nullptr;
    sqlite3_open(file().c_str(), &other);
    // In exclusive locking mode the connection keeps its lock after COMMIT, so the file stays
    // unreachable until sqlite3_close.
    sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr);

    LocalStoreRegistry registry(folder, clock);
    auto store = registry.open("rur3");
    EXPECT_FALSE(store->has("progress"));
    EXPECT_TRUE(logged("in memory"));
    store->set("progress", "new");
    EXPECT_FALSE(store->flush());
    sqlite3_close(other);

    // The file can be reached now, but its "old" value was never loaded. The store therefore moves
    // that file aside and writes its own content to a new one, instead of overwriting data it
    // hasn't seen.
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(onDisk()["progress"].toText(), "new");
    ASSERT_EQ(asideFiles().size(), 1u);
    auto kept = LocalStoreDatabase(asideFiles()[0]).readAll();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(runtime::LocalStoreCodec::decode(kept[0].blob).toText(), "old");
}

TEST_F(LocalStoreTest, AnUnstorableValueIsReportedAndTheOtherKeysAreWritten) {
    LocalStoreRegistry registry(folder, clock);
    auto store = registry.open("rur3");
    Value loop = Value::list();
    // The list contains itself, so it has no finite encoding.
    loop.push(loop);
    store->set("loop", loop);
    store->set("fine", 1);
    // False here means that not everything was stored, not that nothing was: "fine" is committed
    // all the same.
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(logged("\"loop\" cannot be stored"));
    EXPECT_EQ(onDisk()["fine"].toNumber(), 1);
    // Clearing the list breaks the cycle through the handle alone. The next flush has to try
    // "loop" again without a new set.
    loop.asList().clear();
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(onDisk()["loop"].size(), 0u);
}
