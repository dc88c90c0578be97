#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/runtime/SqliteStatement.h"

struct sqlite3;

namespace platform::runtime {

// A failed SQLite call: the message names what was being done and SQLite's own words;
// `code` is SQLite's extended result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
    int code() const { return _code; }
    // The file is damaged or is no SQLite database at all.
    bool isCorruption() const;

private:
    int _code;
};

// One open SQLite file. Not shared between threads: its user serialises its use. Every
// failure is an SqliteError.
//
//     SqliteDatabase db(path, SqliteDatabase::Open::CreateIfMissing);
//     db.exec("CREATE TABLE IF NOT EXISTS t (k TEXT PRIMARY KEY, v TEXT)");
//     db.prepare("INSERT INTO t (k, v) VALUES (?, ?)").bind(1, key).bind(2, value).run();
class SqliteDatabase {
public:
    enum class Open { ExistingOnly, CreateIfMissing };

    SqliteDatabase(const std::filesystem::path& file, Open open);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs statements without parameters (schema set-up, pragmas, transactions).
    void exec(std::string_view sql);
    // A statement for one use.
    SqliteStatement prepare(std::string_view sql) { return SqliteStatement(_db, sql, false); }
    // A statement kept for the life of the connection and run many times.
    SqliteStatement prepareKept(std::string_view sql) { return SqliteStatement(_db, sql, true); }

    int64_t lastInsertId() const;
    int changes() const;
    // Whether no transaction is open.
    bool autocommit() const;
    // How long a statement waits for another connection's lock before it fails as busy.
    void setBusyTimeout(int milliseconds);
    // Closing leaves the write-ahead log as it is, unmerged into the file: for a file that
    // must stay exactly as it was found.
    void keepLogOnClose();

private:
    sqlite3* _db = nullptr;
};

// A write transaction (BEGIN IMMEDIATE): rolled back when the scope ends before `commit`,
// by error too.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteDatabase& _db;
    bool _done = false;
};

}  // namespace platform::runtime
