/*
 * Runs one prepared statement from compilation to finalisation. Callers bind values, call step()
 * until it answers false, and read columns while it answers true; each bind returns the statement,
 * so calls can be chained. Failures to prepare or step are thrown with the connection's latest
 * error text.
 */
#include "devserver/SqliteStatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace devserver {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : _db(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_statement);
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the viewed text may go away before the
    // statement is stepped.
    sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, int64_t number) {
    sqlite3_bind_int64(_statement, index, number);
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
    sqlite3_bind_null(_statement, index);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const std::optional<int64_t>& number) {
    return number ? bind(index, *number) : bindNull(index);
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(_db));
}

void SqliteStatement::run() {
    while (step()) {
    }
}

// SQL NULL reads as an empty string; isNull tells the two apart. The byte count is taken after the
// text conversion and keeps embedded zero bytes.
std::string SqliteStatement::text(int column) const {
    const auto* value = sqlite3_column_text(_statement, column);
    return value ? std::string(reinterpret_cast<const char*>(value),
                               static_cast<size_t>(sqlite3_column_bytes(_statement, column)))
                 : std::string();
}

int64_t SqliteStatement::number(int column) const {
    return sqlite3_column_int64(_statement, column);
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

}  // namespace devserver
