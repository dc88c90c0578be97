#include "platform/runtime/LocalStoreDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"

namespace platform::runtime {

namespace {

// How long a write waits for another connection's lock before it fails (and is retried
// with the next flush). Short: the game thread must not stall.
constexpr int BUSY_TIMEOUT_MS = 50;

bool isCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// A statement that resets itself when the scope ends, so a cached statement never stays
// half-run after an error.
struct StatementScope {
    sqlite3_stmt* statement;
    ~StatementScope() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

LocalStoreDatabase::LocalStoreDatabase(std::filesystem::path file) : _file(std::move(file)) {
    using Kind = LocalStoreDatabaseError::Kind;
    // The file holds the device account's secret: created private, and made private when an
    // older build left it readable by others.
    const int fd = ::open(_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw LocalStoreDatabaseError(Kind::Unavailable,
                                      "cannot open " + _file.string() + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & 0077) != 0 && ::fchmod(fd, 0600) != 0)
        core::Log::warning("local store: cannot make " + _file.string() +
                           " private: " + std::strerror(errno));
    ::close(fd);

    const int opened =
        sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        const std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(opened);
        close();
        throw LocalStoreDatabaseError(isCorruption(opened) ? Kind::Corrupt : Kind::Unavailable,
                                      "cannot open " + _file.string() + ": " + message);
    }
    try {
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);

        // WAL: a commit is one append to the log, readers never see half a write, and a
        // killed process leaves the last commit. NORMAL syncs at checkpoints only: a crash
        // of the process loses nothing committed; a power cut may lose the newest commits
        // but never leaves the file inconsistent.
        sqlite3_stmt* mode = prepare("PRAGMA journal_mode=WAL");
        const int stepped = sqlite3_step(mode);
        std::string journal =
            stepped == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)) : "";
        sqlite3_finalize(mode);
        if (stepped != SQLITE_ROW) fail(stepped, "cannot set the journal mode");
        if (journal != "wal")
            core::Log::warning("local store: " + _file.string() + " runs in journal mode " + journal +
                               " (write-ahead log not available here)");
        exec("PRAGMA synchronous=NORMAL");

        sqlite3_stmt* version = prepare("PRAGMA user_version");
        int userVersion = 0;
        const int versionStep = sqlite3_step(version);
        if (versionStep == SQLITE_ROW) userVersion = sqlite3_column_int(version, 0);
        sqlite3_finalize(version);
        if (versionStep != SQLITE_ROW) fail(versionStep, "cannot read the schema version");

        if (userVersion > SCHEMA_VERSION)
            throw LocalStoreDatabaseError(Kind::Corrupt, _file.string() + " has schema version " +
                                                             std::to_string(userVersion) + ", newer than " +
                                                             std::to_string(SCHEMA_VERSION));
        if (userVersion == 0) {
            sqlite3_stmt* count = prepare("SELECT count(*) FROM sqlite_schema");
            const int countStep = sqlite3_step(count);
            const int objects = countStep == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
            sqlite3_finalize(count);
            if (countStep != SQLITE_ROW) fail(countStep, "cannot read the schema");
            if (objects != 0)
                throw LocalStoreDatabaseError(Kind::Corrupt,
                                              _file.string() + " is a database of another kind");
            exec("BEGIN IMMEDIATE");
            try {
                exec(
                    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT "
                    "ROWID");
                exec(("PRAGMA user_version=" + std::to_string(SCHEMA_VERSION)).c_str());
                exec("COMMIT");
            } catch (...) {
                sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
        _select = prepare("SELECT key, value FROM entries ORDER BY key");
        _upsert = prepare(
            "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
            "excluded.value");
        _delete = prepare("DELETE FROM entries WHERE key = ?1");
    } catch (const LocalStoreDatabaseError&) {
        close();
        throw;
    }
}

LocalStoreDatabase::~LocalStoreDatabase() {
    close();
}

void LocalStoreDatabase::close() {
    sqlite3_finalize(_select);
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    _select = _upsert = _delete = nullptr;
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

std::vector<LocalStoreDatabase::Row> LocalStoreDatabase::readAll() {
    std::vector<Row> rows;
    StatementScope scope{_select};
    int code;
    while ((code = sqlite3_step(_select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(_select, 0));
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(_select, 1));
        const int size = sqlite3_column_bytes(_select, 1);
        rows.push_back(
            {key ? std::string(key, static_cast<size_t>(sqlite3_column_bytes(_select, 0))) : std::string(),
             blob ? std::string(blob, static_cast<size_t>(size)) : std::string()});
    }
    if (code != SQLITE_DONE) fail(code, "cannot read");
    return rows;
}

void LocalStoreDatabase::write(const std::vector<Change>& changes) {
    if (changes.empty()) return;
    exec("BEGIN IMMEDIATE");
    try {
        for (const Change& change : changes) {
            sqlite3_stmt* statement = change.blob ? _upsert : _delete;
            StatementScope scope{statement};
            sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()),
                              SQLITE_STATIC);
            if (change.blob)
                sqlite3_bind_blob(statement, 2, change.blob->data(), static_cast<int>(change.blob->size()),
                                  SQLITE_STATIC);
            const int code = sqlite3_step(statement);
            if (code != SQLITE_DONE) fail(code, "cannot write the key \"" + change.key + "\"");
        }
        exec("COMMIT");
    } catch (...) {
        // A failed COMMIT may already have ended the transaction itself.
        if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void LocalStoreDatabase::exec(const char* sql) {
    const int code = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) fail(code, std::string("cannot run ") + sql);
}

sqlite3_stmt* LocalStoreDatabase::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) fail(code, std::string("cannot prepare ") + sql);
    return statement;
}

void LocalStoreDatabase::fail(int code, const std::string& what) const {
    using Kind = LocalStoreDatabaseError::Kind;
    const std::string detail = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
    throw LocalStoreDatabaseError(isCorruption(code) ? Kind::Corrupt : Kind::Unavailable,
                                  _file.string() + ": " + what + ": " + detail);
}

std::filesystem::path LocalStoreDatabase::moveAside(const std::filesystem::path& file,
                                                    const std::string& stamp) {
    namespace fs = std::filesystem;
    const std::string base = (file.parent_path() / file.stem()).string() + ".corrupt-" + stamp;
    const std::string extension = file.extension().string();
    fs::path target = base + extension;
    for (int n = 2; fs::exists(target) || fs::exists(target.string() + "-wal"); ++n)
        target = base + "-" + std::to_string(n) + extension;
    fs::rename(file, target);
    // The log holds committed writes that the main file may not have yet: it goes with it,
    // under the name SQLite looks for beside the moved file.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path companion = file.string() + suffix;
        std::error_code missing;
        if (fs::exists(companion, missing)) fs::rename(companion, target.string() + suffix);
    }
    return target;
}

}  // namespace platform::runtime
