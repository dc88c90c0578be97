/*
 * Keeps the local store in a SQLite file, split so that a small change rewrites few rows: a key's
 * value is one row, an object's members are rows of their own, and so are the elements of a list
 * member. A split object or list leaves an empty one in its parent row, and reading fills it again
 * from the child rows. Opening checks the schema, then creates or carries over the tables, then
 * prepares the statements that reads and writes share. No foreign key ties the tables together, so
 * the code keeps parent and child rows in step. SQLite and decoding errors surface as
 * LocalStoreDatabaseError, whose kind tells a corrupt file from an unavailable one.
 */
#include "platform/runtime/LocalStoreDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <tuple>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStoreCodec.h"
#include "platform/runtime/SqliteDatabase.h"

namespace platform::runtime {

namespace {

using Kind = LocalStoreDatabaseError::Kind;

// How long a write waits for another connection's lock before it fails (and is retried
// with the next flush). Short: the game thread must not stall.
constexpr int BUSY_TIMEOUT_MS = 50;

// checkSchema() compares this text character by character with what SQLite stored when the table
// was made. Even a changed space here would make existing files count as a database of another
// kind. WITHOUT ROWID also matters to that check: the primary key then adds no automatic index to
// `sqlite_schema`, so the tables are the only objects listed.
constexpr const char* ENTRIES_TABLE =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID";
// The literals join into one text, so where they are split is free but their spaces are not.
// `position` is outside the primary key: rows are stored by member name, and the object's own
// order has to be restored after reading.
constexpr const char* MEMBERS_TABLE =
    "CREATE TABLE members (key TEXT NOT NULL, member TEXT NOT NULL, position INTEGER NOT NULL, value BLOB "
    "NOT "
    "NULL, PRIMARY KEY (key, member)) WITHOUT ROWID";
// Here `position` is part of the primary key, so an element is addressed by its place in the list
// and rows read in key order are already in list order.
constexpr const char* ELEMENTS_TABLE =
    "CREATE TABLE elements (key TEXT NOT NULL, member TEXT NOT NULL, position INTEGER NOT NULL, value BLOB "
    "NOT NULL, PRIMARY KEY (key, member, position)) WITHOUT ROWID";

// What `sqlite_schema` lists for each schema version, in the order of their names: type,
// name and the text it was made with.
struct SchemaObject {
    std::string type;
    std::string name;
    std::string sql;
    // Compares all three texts, so one vector comparison in checkSchema() notices a missing table,
    // an added index or a changed column.
    bool operator==(const SchemaObject&) const = default;
};

// The order must match the ORDER BY name of checkSchema(): elements, entries, members. Version 1
// gives entries alone, version 2 entries and members, version 3 all three. A new table belongs at
// its alphabetical place, not at the end.
std::vector<SchemaObject> expectedSchema(int version) {
    std::vector<SchemaObject> objects;
    if (version >= 3) objects.push_back({"table", "elements", ELEMENTS_TABLE});
    objects.push_back({"table", "entries", ENTRIES_TABLE});
    if (version >= 2) objects.push_back({"table", "members", MEMBERS_TABLE});
    return objects;
}

// What the entry row of a split object holds. By the codec's format it is three bytes: 1 (format
// version), 9 (object), 0 (count). Encoded once and then shared.
const std::string& emptyObjectBlob() {
    static const std::string blob = LocalStoreCodec::encode(core::Value::object());
    return blob;
}

// The bytes 1, 8, 0. A member row must hold exactly this blob to own element rows. A list that
// really is empty has the same blob and no element rows, so both cases decode the same way.
const std::string& emptyListBlob() {
    static const std::string blob = LocalStoreCodec::encode(core::Value::list());
    return blob;
}

}  // namespace

// Statements compiled once per connection and run again for each read or flush. They belong to the
// connection, so they must be destroyed before it.
struct LocalStoreDatabase::Statements {
    SqliteStatement selectEntries;
    SqliteStatement selectMembers;
    SqliteStatement selectElements;
    SqliteStatement upsertEntry;
    SqliteStatement deleteEntry;
    // Removes the member rows alone. Element rows do not follow by themselves, which is why
    // write() pairs this with the deletion of the key's elements.
    SqliteStatement deleteMembersOf;
    SqliteStatement deleteElementsOfKey;
    SqliteStatement upsertMember;
    SqliteStatement deleteMember;
    SqliteStatement deleteElementsOfMember;
    SqliteStatement upsertElement;
    SqliteStatement deleteElement;

    // Compiling a statement needs its tables to exist, so this runs only after the schema has been
    // created or carried over. In the upserts, `excluded` is the row that could not be inserted:
    // an existing row takes its values in place.
    explicit Statements(SqliteDatabase& db)
        : selectEntries(db.prepareKept("SELECT key, value FROM entries ORDER BY key")),
          selectMembers(
              db.prepareKept("SELECT key, member, position, value FROM members ORDER BY key, member")),
          selectElements(db.prepareKept(
              "SELECT key, member, position, value FROM elements ORDER BY key, member, position")),
          upsertEntry(
              db.prepareKept("INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE "
                             "SET value = excluded.value")),
          deleteEntry(db.prepareKept("DELETE FROM entries WHERE key = ?1")),
          deleteMembersOf(db.prepareKept("DELETE FROM members WHERE key = ?1")),
          deleteElementsOfKey(db.prepareKept("DELETE FROM elements WHERE key = ?1")),
          upsertMember(
              db.prepareKept("INSERT INTO members (key, member, position, value) VALUES (?1, ?2, ?3, ?4) "
                             "ON CONFLICT (key, member) DO UPDATE SET position = excluded.position, "
                             "value = excluded.value")),
          deleteMember(db.prepareKept("DELETE FROM members WHERE key = ?1 AND member = ?2")),
          deleteElementsOfMember(db.prepareKept("DELETE FROM elements WHERE key = ?1 AND member = ?2")),
          upsertElement(db.prepareKept(
              "INSERT INTO elements (key, member, position, value) VALUES (?1, ?2, ?3, ?4) ON CONFLICT (key, "
              "member, position) DO UPDATE SET value = excluded.value")),
          deleteElement(
              db.prepareKept("DELETE FROM elements WHERE key = ?1 AND member = ?2 AND position = ?3")) {}
};

// Leaves either an open store at the current schema version or throws with nothing left open. An
// empty file made here is a valid empty SQLite database, which checkSchema() reports as version 0.
LocalStoreDatabase::LocalStoreDatabase(std::filesystem::path file) : _file(std::move(file)) {
    // The file holds the device account's secret: created private, and made private when an
    // older build left it readable by others.
    const int fd = ::open(_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw LocalStoreDatabaseError(Kind::Unavailable,
                                      "cannot open " + _file.string() + ": " + std::strerror(errno));
    struct stat info {};
    // The mask picks the group and other bits: 0644 gives 0044 and is tightened, 0600 gives 0 and
    // is left alone. Failing to tighten only logs a warning, and the store still opens.
    if (::fstat(fd, &info) == 0 && (info.st_mode & 0077) != 0 && ::fchmod(fd, 0600) != 0)
        core::Log::warning("local store: cannot make " + _file.string() +
                           " private: " + std::strerror(errno));
    ::close(fd);

    // The descriptor used above is closed by now, and has to be: closing any descriptor of a file
    // drops the process's POSIX locks on it, including those SQLite would hold. ExistingOnly
    // suffices because the file was created above.
    try {
        _db = std::make_unique<SqliteDatabase>(_file, SqliteDatabase::Open::ExistingOnly);
        _db->setBusyTimeout(BUSY_TIMEOUT_MS);
    } catch (const SqliteError& e) {
        _db.reset();
        throw LocalStoreDatabaseError(e.isCorruption() ? Kind::Corrupt : Kind::Unavailable, e.what());
    }
    try {
        // The schema is read before anything is written: a file that is not ours leaves
        // exactly as it was found.
        const int version = checkSchema();

        // WAL: a commit is one append to the log, readers never see half a write, and a
        // killed process leaves the last commit. NORMAL syncs at checkpoints only: a crash
        // of the process loses nothing committed; a power cut may lose the newest commits
        // but never leaves the file inconsistent.
        std::string journal;
        try {
            SqliteStatement mode = _db->prepare("PRAGMA journal_mode=WAL");
            if (mode.step()) journal = mode.text(0);
            mode.reset();
            _db->exec("PRAGMA synchronous=NORMAL");
        } catch (const SqliteError& e) {
            fail(e, "cannot set the journal mode");
        }
        if (journal != "wal")
            core::Log::warning("local store: " + _file.string() + " runs in journal mode " + journal +
                               " (write-ahead log not available here)");

        // At most one of these two steps runs. Both end at SCHEMA_VERSION, so the statements
        // prepared next find every table they name.
        if (version == 0) createSchema();
        if (version > 0 && version < SCHEMA_VERSION) carryOver(version);
        try {
            _statements = std::make_unique<Statements>(*_db);
        } catch (const SqliteError& e) {
            fail(e, "cannot prepare the store's statements");
        }
    } catch (const LocalStoreDatabaseError& e) {
        // When the last connection closes, SQLite normally folds the log into the main file and
        // deletes it. A corrupt file should keep its log for moveAside(), so this must come before
        // `_db` is reset. The destructor does not run for a constructor that throws, hence the
        // explicit resets, statements first.
        if (e.kind() == Kind::Corrupt) _db->keepLogOnClose();
        _statements.reset();
        _db.reset();
        throw;
    }
}

// The order matters: the statements are finalized while their connection is still open.
LocalStoreDatabase::~LocalStoreDatabase() {
    _statements.reset();
    _db.reset();
}

// Always throws. An error that is not from SQLite, such as a blob that does not decode, counts as
// Corrupt, because the row itself could be read. A SqliteError is Corrupt only when it says so
// itself, and Unavailable otherwise.
void LocalStoreDatabase::fail(const std::exception& error, const std::string& what) const {
    const auto* sqlite = dynamic_cast<const SqliteError*>(&error);
    const Kind kind = !sqlite || sqlite->isCorruption() ? Kind::Corrupt : Kind::Unavailable;
    throw LocalStoreDatabaseError(kind, _file.string() + ": " + what + ": " + error.what());
}

// Gives the schema version of a file of ours (0 for a new, empty file); throws a Corrupt
// error for any other.
int LocalStoreDatabase::checkSchema() {
    int version = 0;
    std::vector<SchemaObject> objects;
    try {
        SqliteStatement readVersion = _db->prepare("PRAGMA user_version");
        if (readVersion.step()) version = static_cast<int>(readVersion.number(0));
        readVersion.reset();
        SqliteStatement schema = _db->prepare("SELECT type, name, sql FROM sqlite_schema ORDER BY name");
        while (schema.step()) objects.push_back({schema.text(0), schema.text(1), schema.text(2)});
    } catch (const SqliteError& e) {
        fail(e, "cannot read the schema");
    }
    // A version of 0 is also what SQLite reports for a database that never set one, so the file
    // must have no objects either to count as new. With objects present, it falls through to the
    // check for another kind of database.
    if (version == 0 && objects.empty()) return 0;
    if (version > SCHEMA_VERSION)
        throw LocalStoreDatabaseError(Kind::Corrupt, _file.string() + " has schema version " +
                                                         std::to_string(version) + ", newer than " +
                                                         std::to_string(SCHEMA_VERSION));
    // Catches version 0 with foreign tables as well as negative versions, and files whose tables
    // differ in any way from those of the version they claim.
    if (version < 1 || objects != expectedSchema(version))
        throw LocalStoreDatabaseError(Kind::Corrupt, _file.string() + " is a database of another kind");
    return version;
}

// The version number lives in the database header and is part of the transaction. A process that
// dies before the commit leaves an empty file of version 0, which the next opening sets up again.
void LocalStoreDatabase::createSchema() {
    try {
        SqliteTransaction transaction(*_db);
        _db->exec(ENTRIES_TABLE);
        _db->exec(MEMBERS_TABLE);
        _db->exec(ELEMENTS_TABLE);
        _db->exec("PRAGMA user_version=" + std::to_string(SCHEMA_VERSION));
        transaction.commit();
    } catch (const SqliteError& e) {
        fail(e, "cannot create the schema");
    }
}

// The whole carry-over is one transaction: a file left by a process that dies during it,
// or by a carry-over that fails, is the file of the earlier version as it was.
void LocalStoreDatabase::carryOver(int version) {
    try {
        SqliteTransaction transaction(*_db);
        // A version 2 file already has this table, and creating it twice would fail. The elements
        // table is new to both earlier versions.
        if (version < 2) _db->exec(MEMBERS_TABLE);
        _db->exec(ELEMENTS_TABLE);
        // Each path leads straight to the newest layout. carryOverObjects() splits list members
        // too, so a version 1 file does not need the second step. SQLite errors from either path
        // are caught below; they handle only decoding errors themselves.
        if (version < 2)
            carryOverObjects();
        else
            carryOverListMembers();
        _db->exec("PRAGMA user_version=" + std::to_string(SCHEMA_VERSION));
        transaction.commit();
        core::Log::info("local store: " + _file.string() + " carried over from schema version " +
                        std::to_string(version) + " to " + std::to_string(SCHEMA_VERSION));
    } catch (const SqliteError& e) {
        fail(e, "cannot carry the store over to schema version " + std::to_string(SCHEMA_VERSION));
    }
}

namespace {

// Stores a list's elements as rows of their own, at positions from 0.
void insertElements(SqliteStatement& addElement, const std::string& key, const std::string& member,
                    const core::Value& list) {
    // A list of three elements gets positions 0, 1 and 2. An empty list adds no rows.
    int64_t position = 0;
    for (const core::Value& element : list.asList())
        addElement.bind(1, key)
            .bind(2, member)
            .bind(3, position++)
            .bindBlob(4, LocalStoreCodec::encode(element))
            .run();
}

}  // namespace

// From version 1: each object value becomes its members' rows, and each list member its
// elements' rows; everything else stays as it is.
void LocalStoreDatabase::carryOverObjects() {
    // Declared outside the try block so that the handler can name the key whose blob failed to
    // decode.
    std::string key;
    try {
        // The objects are collected first, and the inner scope ends the select before any update.
        // Updating a table while a select still walks it leaves open which rows the select will
        // meet.
        std::vector<std::pair<std::string, core::Value>> objects;
        {
            SqliteStatement select = _db->prepare("SELECT key, value FROM entries ORDER BY key");
            while (select.step()) {
                key = select.text(0);
                // Every value is decoded, not just objects, so one damaged blob of any kind stops
                // the carry-over and leaves the file at version 1.
                core::Value value = LocalStoreCodec::decode(select.bytes(1));
                if (value.isObject()) objects.emplace_back(key, std::move(value));
            }
        }
        SqliteStatement setValue = _db->prepare("UPDATE entries SET value = ?2 WHERE key = ?1");
        SqliteStatement addMember =
            _db->prepare("INSERT INTO members (key, member, position, value) VALUES (?1, ?2, ?3, ?4)");
        SqliteStatement addElement =
            _db->prepare("INSERT INTO elements (key, member, position, value) VALUES (?1, ?2, ?3, ?4)");
        // Key "k" holding {a: 5, b: [7, 8]} becomes member rows a at 0 with 5 and b at 1 with the
        // empty list, element rows 7 at 0 and 8 at 1 under b, and an entry row with the empty
        // object.
        for (const auto& [objectKey, object] : objects) {
            int64_t position = 0;
            for (const auto& [name, member] : object.asObject()) {
                addMember.bind(1, objectKey)
                    .bind(2, name)
                    .bind(3, position++)
                    .bindBlob(4, member.isList() ? emptyListBlob() : LocalStoreCodec::encode(member))
                    .run();
                if (member.isList()) insertElements(addElement, objectKey, name, member);
            }
            setValue.bind(1, objectKey).bindBlob(2, emptyObjectBlob()).run();
        }
    } catch (const LocalStoreDecodeError& e) {
        fail(e, "the key \"" + key + "\" holds a " + std::string(e.what()));
    }
}

// From version 2: each list member becomes its elements' rows.
void LocalStoreDatabase::carryOverListMembers() {
    std::string where;
    try {
        // Gathered before anything is written, because the loop below updates the same table that
        // the select reads.
        std::vector<std::tuple<std::string, std::string, core::Value>> lists;
        {
            SqliteStatement select =
                _db->prepare("SELECT key, member, value FROM members ORDER BY key, member");
            while (select.step()) {
                // A view into the current row, valid only until the select moves on, so the
                // decoded list and its names are stored as copies. Members that are not lists are
                // passed over without a full decode, and empty lists already have their final
                // form.
                const std::string_view blob = select.bytes(2);
                if (!LocalStoreCodec::holdsList(blob) || blob == emptyListBlob()) continue;
                where = "the key \"" + select.text(0) + "\", member \"" + select.text(1) + "\"";
                lists.emplace_back(select.text(0), select.text(1), LocalStoreCodec::decode(blob));
            }
        }
        SqliteStatement setValue =
            _db->prepare("UPDATE members SET value = ?3 WHERE key = ?1 AND member = ?2");
        SqliteStatement addElement =
            _db->prepare("INSERT INTO elements (key, member, position, value) VALUES (?1, ?2, ?3, ?4)");
        for (const auto& [key, member, list] : lists) {
            insertElements(addElement, key, member, list);
            setValue.bind(1, key).bind(2, member).bindBlob(3, emptyListBlob()).run();
        }
    } catch (const LocalStoreDecodeError& e) {
        fail(e, where);
    }
}

// Joins the three tables in memory, with blobs left undecoded. A child row without a fitting
// parent makes the file Corrupt instead of being dropped silently.
std::vector<LocalStoreDatabase::Entry> LocalStoreDatabase::readEntries() {
    std::vector<Entry> entries;
    try {
        std::unordered_map<std::string, size_t> index;
        SqliteStatement& entryRows = _statements->selectEntries;
        while (entryRows.step()) {
            entries.push_back({entryRows.text(0), std::string(entryRows.bytes(1)), {}});
            index.emplace(entries.back().key, entries.size() - 1);
        }
        SqliteStatement& memberRows = _statements->selectMembers;
        // Member rows of one key are adjacent, so the lookup happens once per key. The pointer
        // stays valid because `entries` no longer grows.
        Entry* current = nullptr;
        while (memberRows.step()) {
            const std::string_view key = memberRows.bytes(0);
            if (!current || current->key != key) {
                const auto found = index.find(std::string(key));
                if (found == index.end()) {
                    // `key` points into the statement's current row, which the reset invalidates,
                    // so the text is copied first. The statement is kept for later reads and must
                    // not stay halfway through its rows.
                    const std::string orphan(key);
                    memberRows.reset();
                    throw LocalStoreDatabaseError(
                        Kind::Corrupt, _file.string() + ": member rows of no key \"" + orphan + "\"");
                }
                current = &entries[found->second];
            }
            current->members.push_back(
                {memberRows.text(1), memberRows.number(2), std::string(memberRows.bytes(3)), {}});
        }
        // Element rows come in the order of the member rows, (key, member), and in each
        // list by position: one pass over both joins them.
        SqliteStatement& elementRows = _statements->selectElements;
        // Two cursors that only move forward, except that `memberAt` restarts at each new entry.
        // This relies on SQLite's default byte order for text agreeing with std::string
        // comparison, and on members still being sorted by name, so the sort by position must come
        // after this loop.
        size_t entryAt = 0;
        size_t memberAt = 0;
        Member* list = nullptr;
        while (elementRows.step()) {
            const std::string_view key = elementRows.bytes(0);
            const std::string_view member = elementRows.bytes(1);
            // Further elements of the same list skip the search. With entries a (members x, y) and
            // b (member x), the first row for a/y moves `memberAt` to 1, the second reuses `list`,
            // and a row for b/x moves `entryAt` to 1 and `memberAt` back to 0.
            if (!list || entries[entryAt].key != key || list->name != member) {
                list = nullptr;
                for (; entryAt < entries.size() && entries[entryAt].key < key; ++entryAt) memberAt = 0;
                if (entryAt < entries.size() && entries[entryAt].key == key) {
                    std::vector<Member>& members = entries[entryAt].members;
                    while (memberAt < members.size() && members[memberAt].name < member) ++memberAt;
                    if (memberAt < members.size() && members[memberAt].name == member)
                        list = &members[memberAt];
                }
                // Finding the member is not enough: its blob must be the empty list, or the
                // elements would have nothing to be added to.
                if (!list || list->blob != emptyListBlob()) {
                    const std::string orphan =
                        "\"" + std::string(key) + "\", member \"" + std::string(member) + "\"";
                    elementRows.reset();
                    throw LocalStoreDatabaseError(
                        Kind::Corrupt, _file.string() + ": element rows of no list member " + orphan);
                }
            }
            list->elements.push_back({elementRows.number(2), std::string(elementRows.bytes(3))});
        }
    } catch (const SqliteError& e) {
        fail(e, "cannot read");
    }
    // Read in the table's own order, which needs no sort in the database; placed here.
    // Elements come in their order: their position is the last column of the table's key.
    for (Entry& entry : entries)
        std::sort(entry.members.begin(), entry.members.end(),
                  [](const Member& a, const Member& b) { return a.position < b.position; });
    return entries;
}

// Gives each key one whole blob, as if its value had never been split, by decoding the parts,
// joining them and encoding the result.
std::vector<LocalStoreDatabase::Row> LocalStoreDatabase::readAll() {
    std::vector<Row> rows;
    for (Entry& entry : readEntries()) {
        // Covers plain values, objects without members and lists stored directly under a key:
        // their blob is already whole and is passed on without decoding.
        if (entry.members.empty()) {
            rows.push_back({std::move(entry.key), std::move(entry.blob)});
            continue;
        }
        try {
            core::Value object = LocalStoreCodec::decode(entry.blob);
            for (const Member& member : entry.members) {
                // For a split list this starts as the empty list and grows by its element rows.
                // Positions only set the order, so rows at 0, 2 and 5 come back as three adjacent
                // elements.
                core::Value value = LocalStoreCodec::decode(member.blob);
                for (const Element& element : member.elements)
                    value.push(LocalStoreCodec::decode(element.blob));
                object.asObject().set(member.name, std::move(value));
            }
            rows.push_back({std::move(entry.key), LocalStoreCodec::encode(object)});
        } catch (const std::exception& e) {
            fail(e, "the key \"" + entry.key + "\" cannot be read whole");
        }
    }
    return rows;
}

// Applies one flush as a single transaction, from whole keys to members to elements. The order
// lets a call replace a key and then fill in its new child rows; the other way round, the
// deletions for the key would remove them again. A member change needs an entry row for its key,
// or the next readEntries() reports the file as corrupt.
void LocalStoreDatabase::write(const std::vector<Change>& changes, const std::vector<MemberChange>& members,
                               const std::vector<ElementChange>& elements) {
    if (changes.empty() && members.empty() && elements.empty()) return;
    // Names the key being written when an error is reported. It is null before the first change
    // and again at the commit, where no single key is to blame.
    const std::string* key = nullptr;
    try {
        SqliteTransaction transaction(*_db);
        Statements& s = *_statements;
        for (const Change& change : changes) {
            key = &change.key;
            // Child rows go even when a new blob follows, since that blob replaces the whole value
            // and old members must not be merged into it.
            s.deleteElementsOfKey.bind(1, change.key).run();
            s.deleteMembersOf.bind(1, change.key).run();
            if (change.blob)
                s.upsertEntry.bind(1, change.key).bindBlob(2, *change.blob).run();
            else
                s.deleteEntry.bind(1, change.key).run();
        }
        for (const MemberChange& change : members) {
            key = &change.key;
            // Without `dropElements`, a member's element rows survive an update, so a list can
            // change its position without being rewritten. A list member that becomes another kind
            // of value needs the flag: rows left under a blob that is not the empty list make
            // readEntries() throw.
            if (!change.blob || change.dropElements)
                s.deleteElementsOfMember.bind(1, change.key).bind(2, change.member).run();
            if (change.blob)
                s.upsertMember.bind(1, change.key)
                    .bind(2, change.member)
                    .bind(3, change.position)
                    .bindBlob(4, *change.blob)
                    .run();
            else
                s.deleteMember.bind(1, change.key).bind(2, change.member).run();
        }
        // Touches single rows and does not shift the others. Shortening a list from three elements
        // to two takes one change without a blob at position 2.
        for (const ElementChange& change : elements) {
            key = &change.key;
            if (change.blob)
                s.upsertElement.bind(1, change.key)
                    .bind(2, change.member)
                    .bind(3, change.position)
                    .bindBlob(4, *change.blob)
                    .run();
            else
                s.deleteElement.bind(1, change.key).bind(2, change.member).bind(3, change.position).run();
        }
        key = nullptr;
        transaction.commit();
    } catch (const SqliteError& e) {
        fail(e, key ? "cannot write the key \"" + *key + "\"" : std::string("cannot commit"));
    }
}

// With a stamp S, "store.db" becomes "store.corrupt-S.db", then "store.corrupt-S-2.db" if that
// name is taken. The target stays in the same directory, so a plain rename is enough. No
// connection may have the file open meanwhile.
std::filesystem::path LocalStoreDatabase::moveAside(const std::filesystem::path& file,
                                                    const std::string& stamp) {
    namespace fs = std::filesystem;
    const std::string base = (file.parent_path() / file.stem()).string() + ".corrupt-" + stamp;
    const std::string extension = file.extension().string();
    fs::path target = base + extension;
    // A leftover log also makes a name unusable: SQLite would take it for the log of the file
    // moved there.
    for (int n = 2; fs::exists(target) || fs::exists(target.string() + "-wal"); ++n)
        target = base + "-" + std::to_string(n) + extension;
    fs::rename(file, target);
    // The log holds committed writes that the main file may not have yet: it goes with it,
    // under the name SQLite looks for beside the moved file.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path companion = file.string() + suffix;
        std::error_code missing;
        // A companion that does not exist, or cannot be checked, is skipped: which of them are
        // present depends on the journal mode and on how the last connection closed.
        if (fs::exists(companion, missing)) fs::rename(companion, target.string() + suffix);
    }
    return target;
}

}  // namespace platform::runtime
