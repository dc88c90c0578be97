#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Value.h"

namespace platform::runtime {

class LocalStoreDatabase;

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

    // Writes the changed keys in one transaction. Gives true when every change is on
    // disk. A failure is logged and loses nothing: the changes stay in memory and go
    // with the next flush.
    bool flush();
    // Whether a flush would have something to write (or to check).
    bool hasPendingChanges() const;
    // Number of flushes that committed a write, for diagnostics and tests.
    uint64_t commitCount() const { return _commits; }

private:
    // Opens the file; at start its rows become the store. Gives false when the file cannot
    // be reached.
    bool connect(bool atStart);
    std::string moveAside();
    bool writeChanges(bool everything);
    std::string stamp() const;

    std::string _name;
    std::filesystem::path _file;
    const core::Clock& _clock;
    core::Value _root;
    std::unique_ptr<LocalStoreDatabase> _db;
    std::unordered_map<std::string, std::string> _flushed;  // key -> encoding on disk
    std::set<std::string> _dirty;
    std::set<std::string> _watched;
    std::string _buffer;
    uint64_t _commits = 0;
};

}  // namespace platform::runtime
