#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::runtime {

// Why a database could not be used. `Corrupt` means the file is there but is not a
// database of ours (damaged, truncated, another format or a newer schema): it must be
// moved aside. `Unavailable` means it could not be reached (permissions, locked,
// disk full): the file is left where it is and the operation may be tried again.
class LocalStoreDatabaseError : public std::runtime_error {
public:
    enum class Kind { Corrupt, Unavailable };
    LocalStoreDatabaseError(Kind kind, const std::string& message)
        : std::runtime_error(message), _kind(kind) {}
    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

// The file behind one local store: an SQLite database in WAL mode holding one row per
// top-level key with its encoded value. A write is one transaction, so a process killed
// at any moment leaves the last committed write intact.
//
// Schema (user_version 1):
//   CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID
class LocalStoreDatabase {
public:
    static constexpr int SCHEMA_VERSION = 1;

    struct Row {
        std::string key;
        std::string blob;
        bool operator==(const Row&) const = default;
    };
    // One change of a write: a blob to store under the key, or none to delete the key.
    struct Change {
        std::string key;
        std::optional<std::string> blob;
    };

    // Opens the database file, creating it (mode 0600) with its schema when missing.
    // Throws LocalStoreDatabaseError.
    explicit LocalStoreDatabase(std::filesystem::path file);
    ~LocalStoreDatabase();
    LocalStoreDatabase(const LocalStoreDatabase&) = delete;
    LocalStoreDatabase& operator=(const LocalStoreDatabase&) = delete;

    const std::filesystem::path& file() const { return _file; }

    // Every row, in key order. Throws LocalStoreDatabaseError.
    std::vector<Row> readAll();
    // Applies all changes in one transaction: all of them reach the file, or none.
    // Throws LocalStoreDatabaseError.
    void write(const std::vector<Change>& changes);

    // Moves a database file and its WAL and shared-memory files aside, next to it, as
    // "<file>.corrupt-<stamp>" (with a counter when that name is taken). Gives the new
    // path of the main file. Never deletes anything.
    static std::filesystem::path moveAside(const std::filesystem::path& file, const std::string& stamp);

private:
    void exec(const char* sql);
    sqlite3_stmt* prepare(const char* sql);
    [[noreturn]] void fail(int code, const std::string& what) const;
    void close();

    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
};

}  // namespace platform::runtime
