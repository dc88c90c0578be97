/*
 * Exercises the SQLite wrapper on a real database file: kept statements, transactions and errors.
 * Each test starts from an empty table t in its own temporary directory. Statements are bound, run
 * or stepped, and reset through the wrapper, and failures arrive as SqliteError, whose code and
 * text the tests inspect.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "platform/runtime/SqliteDatabase.h"
#include "support/TempDir.h"

using platform::runtime::SqliteDatabase;
using platform::runtime::SqliteError;
using platform::runtime::SqliteStatement;
using platform::runtime::SqliteTransaction;

namespace {

// The directory is declared before the database, so it is made first and removed last, after the
// database object has gone.
struct SqliteDatabaseTest : ::testing::Test {
    testsupport::TempDir dir;
    SqliteDatabase db{dir / "test.db", SqliteDatabase::Open::CreateIfMissing};

    void SetUp() override { db.exec("CREATE TABLE t (k TEXT PRIMARY KEY, v BLOB, n INTEGER)"); }

    int64_t count() {
        SqliteStatement query = db.prepare("SELECT count(*) FROM t");
        query.step();
        const int64_t n = query.number(0);
        query.reset();
        return n;
    }
};

}  // namespace

TEST_F(SqliteDatabaseTest, AKeptStatementRunsAgainAfterItsRowsAndAfterAFailure) {
    SqliteStatement insert = db.prepareKept("INSERT INTO t (k, v, n) VALUES (?, ?, ?)");
    // The explicit length 2 is needed because the bytes start with a zero; a plain literal would
    // give an empty string. The empty optional is stored as NULL.
    insert.bind(1, "a").bindBlob(2, std::string("\0\xff", 2)).bind(3, std::optional<int64_t>()).run();
    try {
        insert.bind(1, "a").bindBlob(2, "").bind(3, int64_t{1}).run();
        ADD_FAILURE() << "a duplicate key went in";
    } catch (const SqliteError& e) {
        // The low byte is the primary result code. An extended code such as 1555 (primary key
        // violated) gives 1555 & 0xff = 19, which is SQLITE_CONSTRAINT.
        EXPECT_EQ(e.code() & 0xff, SQLITE_CONSTRAINT);
        EXPECT_FALSE(e.isCorruption());
        EXPECT_NE(std::string(e.what()).find("UNIQUE"), std::string::npos) << e.what();
    }
    // No reset is called after the failure: the same statement must take new bindings and run.
    insert.bind(1, "b").bindBlob(2, "").bind(3, int64_t{-5}).run();

    SqliteStatement select = db.prepareKept("SELECT k, v, n FROM t ORDER BY k");
    // The last step of a pass returns false, and the next step starts again at the first row, so
    // the second pass sees the same two rows.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(select.step());
        EXPECT_EQ(select.text(0), "a");
        EXPECT_EQ(select.bytes(1), std::string_view("\0\xff", 2));
        EXPECT_TRUE(select.isNull(2));
        ASSERT_TRUE(select.step());
        EXPECT_FALSE(select.isNull(1)) << "an empty blob is no null";
        EXPECT_EQ(select.number(2), -5);
        EXPECT_FALSE(select.step());
    }
    // The moved-to statement takes over the prepared query; select is not used after this.
    SqliteStatement moved = std::move(select);
    EXPECT_TRUE(moved.step());
    moved.reset();
}

TEST_F(SqliteDatabaseTest, ATransactionLeftByAnErrorIsRolledBack) {
    {
        SqliteTransaction transaction(db);
        db.prepare("INSERT INTO t (k) VALUES ('kept')").run();
        transaction.commit();
    }
    try {
        SqliteTransaction transaction(db);
        db.prepare("INSERT INTO t (k) VALUES ('lost')").run();
        // This key exists already, so the insert throws before commit. Leaving the scope rolls
        // back, which takes 'lost' along and leaves the one row committed earlier.
        db.prepare("INSERT INTO t (k) VALUES ('kept')").run();
        transaction.commit();
    } catch (const SqliteError&) {
    }
    EXPECT_TRUE(db.autocommit());
    EXPECT_EQ(count(), 1);
}

TEST_F(SqliteDatabaseTest, ErrorsNameWhatFailedAndTellDamageFromTheRest) {
    try {
        db.prepare("SELECT nothing FROM t");
        ADD_FAILURE() << "prepared";
    } catch (const SqliteError& e) {
        EXPECT_NE(std::string(e.what()).find("SELECT nothing FROM t"), std::string::npos) << e.what();
        EXPECT_FALSE(e.isCorruption());
    }
    EXPECT_THROW(SqliteDatabase(dir / "missing.db", SqliteDatabase::Open::ExistingOnly), SqliteError);

    { std::ofstream(dir / "text.db") << "not a database, only text that fills more than a header would"; }
    // Opening succeeds, since SQLite does not read the file's header until the first access. The
    // damage therefore shows in exec, not here.
    SqliteDatabase text(dir / "text.db", SqliteDatabase::Open::ExistingOnly);
    try {
        text.exec("SELECT count(*) FROM sqlite_schema");
        ADD_FAILURE() << "read";
    } catch (const SqliteError& e) {
        EXPECT_TRUE(e.isCorruption()) << e.what();
    }
}
