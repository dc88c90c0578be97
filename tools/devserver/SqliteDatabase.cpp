#include "devserver/SqliteDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace devserver {

SqliteDatabase::SqliteDatabase(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the error text and needs
        // closing; it is null only when SQLite could not allocate it.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open the database " + path + ": " + message);
    }
    // WAL with NORMAL sync: a crash may lose the last commits but never corrupts the file.
    exec("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(_db);
}

void SqliteDatabase::exec(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The text is copied first because sqlite3_free releases SQLite's own buffer.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + message);
    }
}

int64_t SqliteDatabase::lastInsertId() const {
    return sqlite3_last_insert_rowid(_db);
}

int SqliteDatabase::changes() const {
    return sqlite3_changes(_db);
}

}  // namespace devserver
