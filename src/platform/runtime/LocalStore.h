#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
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
// A list that is a member of an object is stored element by element. A holder that adds
// to it and takes from it through `pushElement` and `eraseElement` makes the flush write
// the elements pushed and delete the elements erased, and nothing else of the list,
// whatever its length. Any other change of such a list is marked as a change of its
// member, and the flush then compares the list with what is on disk, element by element.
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
    // Adds an element at the end of the list `member` of the object under `key`, or erases
    // the element at `index` from it; the next flush writes or deletes that element's row
    // alone. Each gives false, and changes nothing, when the key holds no object, the
    // member is no list, or (an erase) the list has no such element.
    bool pushElement(const std::string& key, const std::string& member, core::Value element);
    bool eraseElement(const std::string& key, const std::string& member, size_t index);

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
        // A list member (its blob is the encoded empty list): its elements' encodings by
        // position, in the list's order.
        bool list = false;
        std::map<int64_t, std::string> elements{};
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
        std::vector<LocalStoreDatabase::ElementChange> elements;
        std::set<std::string> splitKeys;  // objects written anew, member by member
    };
    // Member -> whether it was seen absent since the last flush.
    using DirtyMembers = std::map<std::string, bool>;
    // A list member changed only through `pushElement` and `eraseElement` since it was
    // last on disk: where each of its elements lies, which of them are new, and which rows
    // lost their element. Kept only while the list is neither marked nor watched, for then
    // the store knows every change made to it.
    struct ListShadow {
        std::vector<int64_t> positions;  // one for each element of the list in memory
        size_t unwritten = 0;            // the last ones, not on disk yet
        std::vector<int64_t> erased;     // rows on disk whose elements left the list
        int64_t next = 0;                // the position of the next element pushed
        bool pending() const { return unwritten > 0 || !erased.empty(); }
    };
    using ListName = std::pair<std::string, std::string>;  // key, member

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
    void planMember(const std::string& key, const std::string& name, int64_t position,
                    const core::Value& value, const StoredMember* stored, Plan& plan);
    void planElements(const std::string& key, const std::string& name, const core::Value::List& list,
                      const std::map<int64_t, std::string>& stored, Plan& plan);
    // The rows of the elements pushed and erased since the last flush; false (logged, and
    // nothing added) when an element cannot be encoded.
    bool planShadow(const ListName& name, const ListShadow& shadow, Plan& plan);
    // The list member's value in memory, or null when there is none.
    const core::Value* listMember(const std::string& key, const std::string& member) const;
    // The shadow of a list of `size` elements, made from what is on disk when there is none
    // yet; null when the list is marked or watched, or is not on disk element by element.
    ListShadow* shadowOf(const std::string& key, const std::string& member, size_t size);
    void dropShadows(const std::string& key);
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
    std::map<ListName, ListShadow> _lists;
    std::string _buffer;
    uint64_t _commits = 0;
    int _holds = 0;
    bool _flushAsked = false;
};

}  // namespace platform::runtime
