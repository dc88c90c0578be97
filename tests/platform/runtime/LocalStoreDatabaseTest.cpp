/*
 * Checks the SQLite file that holds the store's entries: what a write leaves behind, the file's
 * permissions, how errors are sorted into corrupt and unavailable, and how a bad file is moved out
 * of the way. Tests reopen the file or use a second plain connection to see what is really on
 * disk. Several depend on SQLite's write-ahead log, the "-wal" file beside the database, which can
 * hold commits that the main file lacks.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/runtime/LocalStoreDatabase.h"
#include "support/TempDir.h"

using namespace platform::runtime;
namespace fs = std::filesystem;

namespace {

using Rows = std::vector<LocalStoreDatabase::Row>;

// Keeps only the permission bits of the mode, without the file type.
mode_t modeOf(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace

TEST(LocalStoreDatabase, WritesUpsertsAndDeletesInOneTransactionAndReadsThemBack) {
    testsupport::TempDir dir;
    const fs::path file = dir / "store.db";
    {
        LocalStoreDatabase db(file);
        EXPECT_TRUE(db.readAll().empty());
        // The length of 5 keeps the leading NUL byte in the value of "b". The empty text of "c" is
        // a stored value, not a removal.
        db.write({{"a", std::string("one")}, {"b", std::string("\0two\xff", 5)}, {"c", std::string()}});
        // A key without a value is deleted, and deleting a key that does not exist is no error.
        db.write({{"a", std::string("uno")}, {"c", std::nullopt}, {"missing", std::nullopt}});
    }
    LocalStoreDatabase reopened(file);
    // The inner parentheses keep the commas between the braces from splitting the macro's
    // argument.
    EXPECT_TRUE((reopened.readAll() == Rows{{"a", "uno"}, {"b", std::string("\0two\xff", 5)}}));
}

TEST(LocalStoreDatabase, KeysAreBoundNotSplicedIntoSql) {
    testsupport::TempDir dir;
    LocalStoreDatabase db(dir / "store.db");
    // Spliced into a statement, this would close the quoted text and drop the table. As a bound
    // key it is plain data.
    const std::string hostile = "x'); DROP TABLE entries; --";
    db.write({{hostile, std::string("v")}, {"quote\"key", std::string("w")}});
    // Rows come back in the order of their keys, not in the order they were written.
    EXPECT_TRUE((db.readAll() == Rows{{"quote\"key", "w"}, {hostile, "v"}}));
}

TEST(LocalStoreDatabase, FileIsPrivateEvenWhenAnOlderFileWasNot) {
    testsupport::TempDir dir;
    const fs::path fresh = dir / "fresh.db";
    {
        LocalStoreDatabase db(fresh);
        db.write({{"k", std::string("v")}});
    }
    EXPECT_EQ(modeOf(fresh), 0600u);

    const fs::path old = dir / "old.db";
    writeFile(old, "");
    // Readable by everyone, as the older file; opening it has to tighten that.
    chmod(old.c_str(), 0644);
    LocalStoreDatabase db(old);
    db.write({{"k", std::string("v")}});
    EXPECT_EQ(modeOf(old), 0600u);
    // The log holds the same values, so it needs the same permissions.
    EXPECT_EQ(modeOf(old.string() + "-wal"), 0600u);
}

TEST(LocalStoreDatabase, DamagedOrForeignFilesAreReportedAsCorrupt) {
    testsupport::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string page(4096, '\x5a');
    // The last case has the right magic text, its NUL kept by the length of 16, and then 84 filler
    // bytes: 100 in all, the size of an SQLite header.
    const std::vector<Case> cases = {
        {"text", "this is not a database at all, just some text in a file\n"},
        {"garbage", page},
        {"header only", std::string("SQLite format 3\0", 16) + std::string(84, '\x01')},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / (std::string(c.name) + ".db");
        writeFile(file, c.bytes);
        try {
            LocalStoreDatabase db(file);
            // The damage may show on opening or only on the first read, so both are inside the
            // try.
            db.readAll();
            ADD_FAILURE() << c.name << " opened";
        } catch (const LocalStoreDatabaseError& e) {
            EXPECT_EQ(e.kind(), LocalStoreDatabaseError::Kind::Corrupt) << c.name << ": " << e.what();
        }
    }
}

TEST(LocalStoreDatabase, OtherDatabasesAndNewerSchemasAreNotOurs) {
    testsupport::TempDir dir;
    auto makeDatabase = [](const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    makeDatabase(dir / "other.db", "CREATE TABLE players (name TEXT)");
    // The table has the right name, but version 7 is above the 3 that the store gives its own
    // files.
    makeDatabase(
        dir / "newer.db",
        "CREATE TABLE entries (key TEXT PRIMARY KEY, value BLOB) WITHOUT ROWID; PRAGMA user_version=7");
    for (const char* name : {"other.db", "newer.db"}) {
        try {
            LocalStoreDatabase db(dir / name);
            ADD_FAILURE() << name << " opened";
        } catch (const LocalStoreDatabaseError& e) {
            EXPECT_EQ(e.kind(), LocalStoreDatabaseError::Kind::Corrupt) << name;
        }
    }
}

TEST(LocalStoreDatabase, AFolderWithoutWriteAccessIsUnavailableNotCorrupt) {
    // Permission bits do not hold root back, so the folder would not refuse the file.
    if (geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
    testsupport::TempDir dir;
    // The folder can be listed and entered, but no file can be created in it.
    chmod(dir.path().c_str(), 0500);
    try {
        LocalStoreDatabase db(dir / "store.db");
        ADD_FAILURE() << "opened";
    } catch (const LocalStoreDatabaseError& e) {
        EXPECT_EQ(e.kind(), LocalStoreDatabaseError::Kind::Unavailable);
    }
    // Removing anything from the folder needs write access again.
    chmod(dir.path().c_str(), 0700);
}

TEST(LocalStoreDatabase, AFailedWriteLeavesThePreviousCommitWhole) {
    testsupport::TempDir dir;
    const fs::path file = dir / "store.db";
    LocalStoreDatabase db(file);
    db.write({{"a", std::string("1")}, {"b", std::string("1")}});

    // Another connection holds the write lock: the whole write fails, nothing of it lands.
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // IMMEDIATE takes the write lock now, not at the first change.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        db.write({{"a", std::string("2")}, {"b", std::string("2")}});
        ADD_FAILURE() << "write went through a held lock";
    } catch (const LocalStoreDatabaseError& e) {
        EXPECT_EQ(e.kind(), LocalStoreDatabaseError::Kind::Unavailable);
        EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE((db.readAll() == Rows{{"a", "1"}, {"b", "1"}}));
    // The connection stays usable after the failed write.
    db.write({{"a", std::string("3")}});
    EXPECT_TRUE((db.readAll() == Rows{{"a", "3"}, {"b", "1"}}));
}

TEST(LocalStoreDatabase, MoveAsideKeepsTheFileAndItsLogUnderANewName) {
    testsupport::TempDir dir;
    const fs::path file = dir / "rur3.db";
    LocalStoreDatabase db(file);
    db.write({{"k", std::string("committed")}});
    // The connection stays open: the commit lives in the log file only.
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    // Copied while the connection is open: closing the last one would merge the log into the main
    // file and delete it.
    fs::copy_file(file, dir / "copy.db");
    fs::copy_file(file.string() + "-wal", (dir / "copy.db").string() + "-wal");

    const fs::path first = LocalStoreDatabase::moveAside(dir / "copy.db", "20270101-000000");
    EXPECT_EQ(first.filename(), "copy.corrupt-20270101-000000.db");
    EXPECT_FALSE(fs::exists(dir / "copy.db"));
    EXPECT_FALSE(fs::exists((dir / "copy.db").string() + "-wal"));
    // SQLite finds a log by the database's name plus "-wal", so the row can be read only if both
    // files were renamed alike.
    LocalStoreDatabase aside(first);
    EXPECT_TRUE((aside.readAll() == Rows{{"k", "committed"}}));

    // A second bad file with the same stamp gets a number and does not overwrite the first.
    writeFile(dir / "copy.db", "junk");
    const fs::path second = LocalStoreDatabase::moveAside(dir / "copy.db", "20270101-000000");
    EXPECT_EQ(second.filename(), "copy.corrupt-20270101-000000-2.db");
    EXPECT_TRUE(fs::exists(first));
}
