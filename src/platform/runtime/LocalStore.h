#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/runtime/LocalStoreDatabase.h"

namespace platform::runtime {

// A named, persistent map from text keys to dynamic values, shared by everyone in the
// process who opens it by its name (LocalStoreRegistry). Changes live in memory until
// somebody flushes; a flush writes, in one transaction, every top-level key whose stored
// form changed since the last flush.
//
// How a flush finds its keys: `set` and `remove` mark their key; `markChanged` lets a
// holder of a live tree mark the key it changed; and every key whose list or object was
// handed out by `get` is watched for the rest of the run: each flush encodes it and
// compares it with what is on disk, so a change made deep inside a handed-out tree is
// never lost. A holder that marks its own changes takes its tree with `getTracked` and
// costs nothing at flushes where it changed nothing.
//
// An object is stored member by member, so a holder of a large object (a table of rows)
// that marks the one member it changed (`markChanged(key, member)`) makes the flush encode
// and write that member only, whatever the size of the object; `watchMember` watches one
// member where `get` would watch the whole key.
//
//     auto store = LocalStoreRegistry::current().open("rur3");
//     store->set("language", "en");
//     core::Value loaded = store->get("loaded");    // watched from now on
//     loaded.set("first_loaded", true);             // reaches disk with the next flush
//     store->flush();
class LocalStore {
public:
    // Opens (or creates) the database file of the store. Never throws for a bad file: a
    // file that cannot be read is moved aside and the store starts empty; a file that
    // cannot be reached leaves the store in memory, and each flush tries again.
    LocalStore(std::string name, std::filesystem::path file, const core::Clock& clock);
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    const std::string& name() const { return _name; }
    const std::filesystem::path& file() const { return _file; }

    bool has(const std::string& key) const;
    std::vector<std::string> keys() const;
    // The live value under the key (absent when there is none). A list, object or byte
    // array is the store's own: changes made inside it are seen by every opener and
    // reach disk with the next flush.
    core::Value get(const std::string& key);
    // The same live value, for a holder that calls `markChanged` after each change it
    // makes inside it.
    core::Value getTracked(const std::string& key);
    void set(const std::string& key, core::Value value);
    bool remove(const std::string& key);
    void markChanged(const std::string& key);
    // The member `member` of the object under `key` was set, changed inside or removed.
    // Called after each such change (a member removed and set again moves to the end of
    // its object, and the store keeps that order only when it has seen both).
    void markChanged(const std::string& key, const std::string& member);
    // Every flush from now on checks that member of the object under `key`, as `get`
    // does for a whole key: for a holder that hands one member's tree out.
    void watchMember(const std::string& key, const std::string& member);

    // Writes the changed keys in one transaction. Gives true when every change is on
    // disk. A failure is logged and loses nothing: the changes stay in memory and go
    // with the next flush.
    bool flush();
    // While a hold lasts, a flush asked for writes nothing and gives false; the end of the
    // last hold does it, so that the changes made under a hold reach disk together, in one
    // transaction. Holds nest.
    void holdFlushes();
    // Ends one hold; the last one does the flush asked meanwhile. Gives whether it flushed.
    bool releaseFlushes();
    bool flushesHeld() const { return _holds > 0; }
    // Whether a flush would have something to write (or to check).
    bool hasPendingChanges() const;
    // Number of flushes that committed a write, for diagnostics and tests.
    uint64_t commitCount() const { return _commits; }

private:
    struct StoredMember {
        int64_t position = 0;
        std::string blob;
    };
    // A key as it is on disk: its whole encoding, or (an object) its members' encodings.
    struct Stored {
        bool split = false;
        std::string blob;
        std::unordered_map<std::string, StoredMember> members;
        int64_t nextPosition = 0;
    };
    // What one flush writes.
    struct Plan {
        std::vector<LocalStoreDatabase::Change> changes;
        std::vector<LocalStoreDatabase::MemberChange> members;
        std::set<std::string> splitKeys;  // objects written anew, member by member
    };
    // Member -> whether it was seen absent since the last flush.
    using DirtyMembers = std::map<std::string, bool>;

    // Opens the file; at start its rows become the store. Gives false when the file cannot
    // be reached.
    bool connect(bool atStart);
    void load(std::vector<LocalStoreDatabase::Entry>& entries);
    bool holdsOnlyWhatWasFlushed(const std::vector<LocalStoreDatabase::Entry>& entries) const;
    // Moves the file that cannot be used aside and starts a new one in its place; the store
    // in memory is kept. Gives false (logged) when that fails.
    bool replaceFile(core::LogLevel level, const std::string& why, const std::string& then);
    bool writeChanges(bool everything);
    // Adds the writes that bring the key on disk to its value in memory; false (logged, and
    // nothing added) when the value cannot be encoded.
    bool planKey(const std::string& key, Plan& plan);
    bool planMembers(const std::string& key, const DirtyMembers& members, Plan& plan);
    void planObject(const std::string& key, const core::ValueObject& object, const Stored* stored,
                    Plan& plan);
    void remember(Plan& plan);
    const std::string& encode(const core::Value& value);
    void report(core::LogLevel level, const std::string& message) const;
    std::string stamp() const;

    std::string _name;
    std::filesystem::path _file;
    const core::Clock& _clock;
    core::Value _root;
    std::unique_ptr<LocalStoreDatabase> _db;
    std::unordered_map<std::string, Stored> _flushed;
    std::set<std::string> _dirty;
    std::map<std::string, DirtyMembers> _dirtyMembers;
    std::set<std::string> _watched;
    std::map<std::string, std::set<std::string>> _watchedMembers;
    std::string _buffer;
    uint64_t _commits = 0;
    int _holds = 0;
    bool _flushAsked = false;
};

}  // namespace platform::runtime
