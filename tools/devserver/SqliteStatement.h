#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// One prepared statement. Values are bound by position (1-based), so that nothing a
// client sends ever becomes part of the SQL text.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, int64_t number);
    SqliteStatement& bindNull(int index);
    SqliteStatement& bind(int index, const std::optional<int64_t>& number);

    // Steps once: true while a row is there. Throws on errors (constraint failures
    // included).
    bool step();
    // Runs to the end.
    void run();

    std::string text(int column) const;
    int64_t number(int column) const;
    bool isNull(int column) const;

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace devserver
