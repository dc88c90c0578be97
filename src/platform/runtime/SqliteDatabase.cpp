/*
 * Wraps an SQLite connection and turns failed open and exec calls into SqliteError.
 * SqliteTransaction brackets writes on such a connection: its constructor begins, commit ends, and
 * its destructor rolls back whatever is still open. It holds only a reference, so the database
 * must outlive it.
 */
#include "platform/runtime/SqliteDatabase.h"

#include <sqlite3.h>

namespace platform::runtime {

bool SqliteError::isCorruption() const {
    // An extended code carries its primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = _code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Open open) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (open == Open::CreateIfMissing) flags |= SQLITE_OPEN_CREATE;
    const int code = sqlite3_open_v2(file.c_str(), &_db, flags, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails. The message and code are read
        // from it first, and it must still be closed, since the destructor does not run after a
        // throwing constructor.
        const std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        const int extended = _db ? sqlite3_extended_errcode(_db) : code;
        sqlite3_close_v2(_db);
        throw SqliteError(extended, "cannot open " + file.string() + ": " + message);
    }
    sqlite3_extended_result_codes(_db, 1);
}

SqliteDatabase::~SqliteDatabase() {
    // With statements still unfinalised, close_v2 puts off the real close until the last of them
    // goes.
    sqlite3_close_v2(_db);
}

void SqliteDatabase::exec(std::string_view sql) {
    char* error = nullptr;
    const int code = sqlite3_exec(_db, std::string(sql).c_str(), nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(code);
        sqlite3_free(error);
        throw SqliteError(sqlite3_extended_errcode(_db), "sqlite: " + message);
    }
}

int64_t SqliteDatabase::lastInsertId() const {
    return sqlite3_last_insert_rowid(_db);
}

int SqliteDatabase::changes() const {
    return sqlite3_changes(_db);
}

bool SqliteDatabase::autocommit() const {
    return sqlite3_get_autocommit(_db) != 0;
}

void SqliteDatabase::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(_db, milliseconds);
}

void SqliteDatabase::keepLogOnClose() {
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : _db(db) {
    // Takes the write lock at once, so a busy database fails here and not halfway through the
    // writes.
    _db.exec("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    // A failed COMMIT may already have ended the transaction itself.
    if (!_done && !_db.autocommit()) {
        try {
            _db.exec("ROLLBACK");
        } catch (const SqliteError&) {
            // Nothing more to undo: SQLite rolls back an unfinished transaction itself.
        }
    }
}

void SqliteTransaction::commit() {
    _db.exec("COMMIT");
    // Reached only if COMMIT did not throw; otherwise the destructor still sees the transaction as
    // unfinished.
    _done = true;
}

}  // namespace platform::runtime
