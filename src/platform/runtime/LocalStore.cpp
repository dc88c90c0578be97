#include "platform/runtime/LocalStore.h"

#include <cstdio>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/runtime/PrivateFolder.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStoreCodec.h"
#include "platform/runtime/LocalStoreDatabase.h"

namespace platform::runtime {

using core::Log;
using core::Value;
namespace fs = std::filesystem;

namespace {

bool isTree(const Value& value) {
    return value.isList() || value.isObject() || value.isBytes();
}

}  // namespace

LocalStore::LocalStore(std::string name, fs::path file, const core::Clock& clock)
    : _name(std::move(name)), _file(std::move(file)), _clock(clock), _root(Value::object()) {
    connect(true);
}

LocalStore::~LocalStore() {
    try {
        flush();
    } catch (const std::exception& e) {
        Log::error("local store " + _name + ": last flush failed: " + e.what());
    }
}

bool LocalStore::has(const std::string& key) const {
    return _root.asObject().has(key);
}

std::vector<std::string> LocalStore::keys() const {
    std::vector<std::string> out;
    out.reserve(_root.asObject().size());
    for (const auto& entry : _root.asObject()) out.push_back(entry.first);
    return out;
}

Value LocalStore::get(const std::string& key) {
    Value value = _root.asObject().get(key);
    if (isTree(value)) _watched.insert(key);
    return value;
}

Value LocalStore::getTracked(const std::string& key) {
    return _root.asObject().get(key);
}

void LocalStore::set(const std::string& key, Value value) {
    if (value.isUndefined()) {
        remove(key);
        return;
    }
    _root.asObject().set(key, std::move(value));
    _dirty.insert(key);
}

bool LocalStore::remove(const std::string& key) {
    if (!_root.asObject().remove(key)) return false;
    _dirty.insert(key);
    return true;
}

void LocalStore::markChanged(const std::string& key) {
    _dirty.insert(key);
}

bool LocalStore::hasPendingChanges() const {
    return !_dirty.empty() || !_watched.empty() || !_db;
}

bool LocalStore::flush() {
    if (!_db) {
        if (!connect(false)) {
            Log::error("local store " + _name + ": flush failed: " + _file.string() +
                       " cannot be opened; the changes stay in memory and go with the next flush");
            return false;
        }
        return writeChanges(true);
    }
    return writeChanges(false);
}

bool LocalStore::connect(bool atStart) {
    {
        // The storage folder holds the device account's secret: private when we make it.
        const fs::path folder = _file.parent_path();
        std::error_code error;
        createPrivateFolder(folder, error);
        if (error)
            Log::warning("local store " + _name + ": cannot make " + folder.string() + ": " + error.message());
    }
    std::string reason;
    try {
        _db = std::make_unique<LocalStoreDatabase>(_file);
        std::vector<LocalStoreDatabase::Row> rows = _db->readAll();
        if (atStart) {
            Value root = Value::object();
            std::unordered_map<std::string, std::string> flushed;
            for (LocalStoreDatabase::Row& row : rows) {
                try {
                    root.asObject().set(row.key, LocalStoreCodec::decode(row.blob));
                } catch (const LocalStoreDecodeError& e) {
                    throw LocalStoreDatabaseError(LocalStoreDatabaseError::Kind::Corrupt,
                                                  "the key \"" + row.key + "\" holds a " + e.what());
                }
                flushed.emplace(std::move(row.key), std::move(row.blob));
            }
            _root = std::move(root);
            _flushed = std::move(flushed);
            return true;
        }
        // Reached again after a failure. Rows that this run never loaded (the file could not
        // be read at start) must not be overwritten: they are kept beside it.
        bool ours = rows.size() == _flushed.size();
        for (size_t i = 0; ours && i < rows.size(); ++i) {
            auto it = _flushed.find(rows[i].key);
            ours = it != _flushed.end() && it->second == rows[i].blob;
        }
        if (!ours) {
            _db.reset();
            const std::string aside = moveAside();
            Log::warning("local store " + _name + ": " + _file.string() +
                         " holds rows this run could not load; kept as " + aside);
            _db = std::make_unique<LocalStoreDatabase>(_file);
            _flushed.clear();
        }
        return true;
    } catch (const LocalStoreDatabaseError& e) {
        _db.reset();
        if (e.kind() == LocalStoreDatabaseError::Kind::Unavailable) {
            if (atStart)
                Log::error("local store " + _name + ": cannot open " + _file.string() + ": " + e.what() +
                           "; the game goes on with the store in memory, and each flush tries again");
            return false;
        }
        reason = e.what();
    } catch (const fs::filesystem_error& e) {
        _db.reset();
        Log::error("local store " + _name + ": " + e.what());
        return false;
    }
    // The file is not a store that this build can read: keep it beside, start empty.
    try {
        const std::string aside = moveAside();
        Log::error("local store " + _name + ": " + _file.string() + " cannot be read (" + reason +
                   "); moved aside as " + aside + " and the game starts with an empty store");
        _db = std::make_unique<LocalStoreDatabase>(_file);
        _flushed.clear();
        return true;
    } catch (const std::exception& e) {
        _db.reset();
        Log::error("local store " + _name + ": " + _file.string() + " cannot be read (" + reason +
                   ") nor moved aside (" + e.what() + "); the game goes on with the store in memory");
        return false;
    }
}

std::string LocalStore::moveAside() {
    return LocalStoreDatabase::moveAside(_file, stamp()).string();
}

std::string LocalStore::stamp() const {
    const core::LocalTime t = _clock.localNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

bool LocalStore::writeChanges(bool everything) {
    std::set<std::string> candidates;
    if (everything) {
        for (const auto& entry : _root.asObject()) candidates.insert(entry.first);
        for (const auto& entry : _flushed) candidates.insert(entry.first);
    } else {
        candidates = _dirty;
        candidates.insert(_watched.begin(), _watched.end());
    }
    std::vector<LocalStoreDatabase::Change> changes;
    std::set<std::string> unstorable;
    for (const std::string& key : candidates) {
        const Value* value = _root.asObject().find(key);
        const auto flushed = _flushed.find(key);
        if (!value) {
            if (flushed != _flushed.end()) changes.push_back({key, std::nullopt});
            continue;
        }
        _buffer.clear();
        try {
            LocalStoreCodec::encodeInto(_buffer, *value);
        } catch (const LocalStoreEncodeError& e) {
            Log::error("local store " + _name + ": the key \"" + key + "\" cannot be stored: " + e.what() +
                       "; its last stored value stays on disk");
            unstorable.insert(key);
            continue;
        }
        if (flushed != _flushed.end() && flushed->second == _buffer) continue;
        changes.push_back({key, _buffer});
    }
    try {
        _db->write(changes);
    } catch (const LocalStoreDatabaseError& e) {
        if (e.kind() == LocalStoreDatabaseError::Kind::Corrupt) {
            // Damaged under us: everything is in memory, so keep the damaged file beside and
            // write the whole store into a new one.
            Log::error("local store " + _name + ": " + e.what() + "; writing the whole store to a new file");
            _db.reset();
            try {
                const std::string aside = moveAside();
                Log::error("local store " + _name + ": the damaged file is kept as " + aside);
                _db = std::make_unique<LocalStoreDatabase>(_file);
                _flushed.clear();
            } catch (const std::exception& again) {
                _db.reset();
                Log::error("local store " + _name + ": " + again.what() +
                           "; the changes stay in memory and go with the next flush");
                return false;
            }
            return writeChanges(true);
        }
        Log::error("local store " + _name + ": flush failed: " + e.what() + "; " +
                   std::to_string(changes.size()) +
                   " changed keys stay in memory and go with the next flush");
        for (const auto& change : changes) _dirty.insert(change.key);
        return false;
    }
    for (auto& change : changes) {
        if (change.blob)
            _flushed[change.key] = std::move(*change.blob);
        else
            _flushed.erase(change.key);
    }
    if (!changes.empty()) ++_commits;
    _dirty = std::move(unstorable);
    return _dirty.empty();
}

}  // namespace platform::runtime
