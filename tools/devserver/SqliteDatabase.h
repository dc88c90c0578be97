#pragma once

#include <string>
#include <string_view>

#include "devserver/SqliteStatement.h"

struct sqlite3;

namespace devserver {

// An open SQLite file. Not shared between threads: the server serialises its use.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs statements without parameters (schema set-up, transactions).
    void exec(std::string_view sql);
    SqliteStatement prepare(std::string_view sql) { return SqliteStatement(_db, sql); }
    int64_t lastInsertId() const;
    int changes() const;

private:
    sqlite3* _db = nullptr;
};

}  // namespace devserver
