#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::runtime {

// One prepared statement, finalised when it goes. Values are bound by position (1-based),
// so that nothing from outside ever becomes part of the SQL text. A statement is ready to
// run again once it has stepped to its end, failed, or been `reset`.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql, bool kept);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, int64_t number);
    SqliteStatement& bind(int index, const std::optional<int64_t>& number);
    SqliteStatement& bindNull(int index);
    SqliteStatement& bindBlob(int index, std::string_view bytes);

    // Steps once: true while a row is there. At the end, or on an error (thrown as an
    // SqliteError, constraint failures included), the statement is reset.
    bool step();
    // Runs to the end.
    void run();
    // Ends a run early (a query whose remaining rows are not wanted).
    void reset();

    std::string text(int column) const;
    // The bytes of a text or blob column, valid until the next step.
    std::string_view bytes(int column) const;
    int64_t number(int column) const;
    bool isNull(int column) const;

private:
    [[noreturn]] void fail(int code) const;

    sqlite3* _db = nullptr;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace platform::runtime
