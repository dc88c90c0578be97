#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform::runtime {

class SqliteDatabase;
class SqliteStatement;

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
// top-level key with its encoded value, an object's members as rows of their own, and a
// list member's elements as rows of their own, so that a change of one member, or one
// element added to or taken from a list member, writes one row. A write is one
// transaction, so a process killed at any moment leaves the last committed write intact.
//
// Schema (user_version 3):
//   entries (key, value): the encoded value of each key. A key with rows in `members`
//     holds an encoded empty object here; its members are those rows.
//   members (key, member, position, value): one member of an object key, its encoded
//     value, and its place among the members (ascending, not necessarily contiguous). A
//     member that is a list holds an encoded empty list here; its elements are its rows
//     in `elements`.
//   elements (key, member, position, value): one element of a list member, its encoded
//     value, and its place in the list (ascending, not necessarily contiguous).
// A file of an earlier schema version (1: only `entries`, every value whole; 2: no
// `elements`, every member whole) is carried over to version 3 in one transaction when
// it is opened. A file whose tables are not exactly these is not ours, and is reported as
// corrupt before anything in it is changed.
class LocalStoreDatabase {
public:
    static constexpr int SCHEMA_VERSION = 3;

    // A key and its whole encoded value.
    struct Row {
        std::string key;
        std::string blob;
        bool operator==(const Row&) const = default;
    };
    // One change of a write: a blob to store under the key, or none to delete the key.
    // Either way the key's member rows go.
    struct Change {
        std::string key;
        std::optional<std::string> blob;
    };
    struct Element {
        int64_t position = 0;
        std::string blob;
    };
    struct Member {
        std::string name;
        int64_t position = 0;
        std::string blob;
        std::vector<Element> elements{};  // in their order; only a list member has them
    };
    // A key as stored: its blob, and its member rows in their order.
    struct Entry {
        std::string key;
        std::string blob;
        std::vector<Member> members;
    };
    // One member row to store (at `position`) or, without a blob, to delete with its
    // element rows. Its key must hold an encoded empty object. `dropElements` deletes the
    // element rows of a member that is stored anew.
    struct MemberChange {
        std::string key;
        std::string member;
        int64_t position = 0;
        std::optional<std::string> blob;
        bool dropElements = false;
    };
    // One element row of a list member to store (at `position`) or, without a blob, to
    // delete. Its member must hold an encoded empty list.
    struct ElementChange {
        std::string key;
        std::string member;
        int64_t position = 0;
        std::optional<std::string> blob;
    };

    // Opens the database file, creating it (mode 0600) with its schema when missing.
    // Throws LocalStoreDatabaseError.
    explicit LocalStoreDatabase(std::filesystem::path file);
    ~LocalStoreDatabase();
    LocalStoreDatabase(const LocalStoreDatabase&) = delete;
    LocalStoreDatabase& operator=(const LocalStoreDatabase&) = delete;

    const std::filesystem::path& file() const { return _file; }

    // Every key as stored, in key order. Throws LocalStoreDatabaseError; a member row of
    // no object key, or an element row of no list member, is damage.
    std::vector<Entry> readEntries();
    // Every key with its whole value (elements joined into their lists, members into their
    // object), in key order. Throws LocalStoreDatabaseError.
    std::vector<Row> readAll();
    // Applies all changes in one transaction, the keys' changes first, then the members',
    // then the elements': all of them reach the file, or none. Throws
    // LocalStoreDatabaseError.
    void write(const std::vector<Change>& changes, const std::vector<MemberChange>& members = {},
               const std::vector<ElementChange>& elements = {});

    // Moves a database file and its WAL and shared-memory files aside, next to it, as
    // "<file>.corrupt-<stamp>" (with a counter when that name is taken). Gives the new
    // path of the main file. Never deletes anything.
    static std::filesystem::path moveAside(const std::filesystem::path& file, const std::string& stamp);

private:
    struct Statements;

    int checkSchema();
    void createSchema();
    void carryOver(int version);
    void carryOverObjects();
    void carryOverListMembers();
    [[noreturn]] void fail(const std::exception& error, const std::string& what) const;

    std::filesystem::path _file;
    std::unique_ptr<SqliteDatabase> _db;
    std::unique_ptr<Statements> _statements;
};

}  // namespace platform::runtime
