/*
 * Owns one prepared statement and carries values in and out of it. Parameters are bound first,
 * then step or run executes it, and the column readers apply to the row that step has just
 * reported. Both the end and an error reset the statement, but a reset keeps the bindings, so a
 * parameter not bound anew keeps its last value.
 */
#include "platform/runtime/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/runtime/SqliteDatabase.h"

namespace platform::runtime {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql, bool kept) : _db(db) {
    // The length is passed because a string_view need not end in a zero byte. The persistent flag
    // tells SQLite that the statement will be held for long and reused.
    const int code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                        kept ? SQLITE_PREPARE_PERSISTENT : 0, &_statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(_statement);
        _statement = nullptr;
        throw SqliteError(sqlite3_extended_errcode(db),
                          std::string("sqlite: ") + sqlite3_errmsg(db) + " in " + std::string(sql));
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_statement);
}

// The source is left with a null statement, which its destructor may finalise without effect;
// otherwise both objects would finalise the same one.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _db(other._db), _statement(std::exchange(other._statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(_statement);
        _db = other._db;
        _statement = std::exchange(other._statement, nullptr);
    }
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may go
    // before the statement is stepped.
    sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, int64_t number) {
    sqlite3_bind_int64(_statement, index, number);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const std::optional<int64_t>& number) {
    return number ? bind(index, *number) : bindNull(index);
}

SqliteStatement& SqliteStatement::bindNull(int index) {
    sqlite3_bind_null(_statement, index);
    return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int index, std::string_view bytes) {
    // A zero-length blob is still a blob, not null.
    sqlite3_bind_blob(_statement, index, bytes.empty() ? "" : bytes.data(), static_cast<int>(bytes.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

bool SqliteStatement::step() {
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) {
        // Ends the read as well, so the column readers have no row after step has returned false.
        sqlite3_reset(_statement);
        return false;
    }
    fail(code);
}

void SqliteStatement::run() {
    while (step()) {
    }
}

void SqliteStatement::reset() {
    sqlite3_reset(_statement);
}

void SqliteStatement::fail(int code) const {
    // The message goes with the reset, so it is taken first.
    const std::string message = sqlite3_errmsg(_db);
    const int extended = sqlite3_extended_errcode(_db);
    sqlite3_reset(_statement);
    // The code returned by the step stands in when the connection reports zero.
    throw SqliteError(extended ? extended : code, "sqlite: " + message);
}

std::string SqliteStatement::text(int column) const {
    return std::string(bytes(column));
}

std::string_view SqliteStatement::bytes(int column) const {
    // The type is asked before the text is fetched, because fetching may convert the value. The
    // size comes last, so that it counts the converted bytes. A NULL column gives an empty view,
    // as an empty text does; isNull tells them apart.
    const void* data = sqlite3_column_type(_statement, column) == SQLITE_BLOB
                           ? sqlite3_column_blob(_statement, column)
                           : static_cast<const void*>(sqlite3_column_text(_statement, column));
    const int size = sqlite3_column_bytes(_statement, column);
    return data ? std::string_view(static_cast<const char*>(data), static_cast<size_t>(size))
                : std::string_view();
}

int64_t SqliteStatement::number(int column) const {
    return sqlite3_column_int64(_statement, column);
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

}  // namespace platform::runtime
