#include "platform/runtime/LocalStore.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStoreCodec.h"
#include "platform/runtime/PrivateFolder.h"

namespace platform::runtime {

using core::LogLevel;
using core::Value;
namespace fs = std::filesystem;

namespace {

bool isTree(const Value& value) {
    return value.isList() || value.isObject() || value.isBytes();
}

const std::string& emptyObjectBlob() {
    static const std::string blob = LocalStoreCodec::encode(Value::object());
    return blob;
}

}  // namespace

LocalStore::LocalStore(std::string name, fs::path file, const core::Clock& clock)
    : _name(std::move(name)), _file(std::move(file)), _clock(clock), _root(Value::object()) {
    connect(true);
}

LocalStore::~LocalStore() {
    try {
        // A clean end loses nothing, a hold notwithstanding.
        _holds = 0;
        flush();
    } catch (const std::exception& e) {
        report(LogLevel::Error, std::string("last flush failed: ") + e.what());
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

void LocalStore::markChanged(const std::string& key, const std::string& member) {
    const Value* value = _root.asObject().find(key);
    if (!value || !value->isObject()) {
        _dirty.insert(key);
        return;
    }
    bool& seenAbsent = _dirtyMembers[key][member];
    seenAbsent = seenAbsent || !value->asObject().has(member);
}

void LocalStore::watchMember(const std::string& key, const std::string& member) {
    _watchedMembers[key].insert(member);
}

bool LocalStore::hasPendingChanges() const {
    return !_dirty.empty() || !_dirtyMembers.empty() || !_watched.empty() || !_watchedMembers.empty() || !_db;
}

bool LocalStore::flush() {
    if (_holds > 0) {
        _flushAsked = true;
        return false;
    }
    if (!_db) {
        if (!connect(false)) {
            report(LogLevel::Error,
                   "flush failed: " + _file.string() +
                       " cannot be opened; the changes stay in memory and go with the next flush");
            return false;
        }
        return writeChanges(true);
    }
    return writeChanges(false);
}

void LocalStore::holdFlushes() {
    ++_holds;
}

bool LocalStore::releaseFlushes() {
    if (_holds == 0 || --_holds > 0 || !_flushAsked) return false;
    _flushAsked = false;
    flush();
    return true;
}

void LocalStore::report(LogLevel level, const std::string& message) const {
    core::Log::write(level, "local store " + _name + ": " + message);
}

bool LocalStore::connect(bool atStart) {
    {
        // The storage folder holds the device account's secret: private when we make it.
        const fs::path folder = _file.parent_path();
        std::error_code error;
        createPrivateFolder(folder, error);
        if (error) report(LogLevel::Warning, "cannot make " + folder.string() + ": " + error.message());
    }
    std::string reason;
    try {
        _db = std::make_unique<LocalStoreDatabase>(_file);
        std::vector<LocalStoreDatabase::Entry> entries = _db->readEntries();
        if (atStart) {
            load(entries);
            return true;
        }
        // Reached again after a failure. Rows that this run never loaded (the file could not
        // be read at start) must not be overwritten: they are kept beside it.
        if (!holdsOnlyWhatWasFlushed(entries))
            return replaceFile(LogLevel::Warning, "holds rows this run could not load", "");
        return true;
    } catch (const LocalStoreDatabaseError& e) {
        _db.reset();
        if (e.kind() == LocalStoreDatabaseError::Kind::Unavailable) {
            if (atStart)
                report(LogLevel::Error,
                       "cannot open " + _file.string() + ": " + e.what() +
                           "; the game goes on with the store in memory, and each flush tries again");
            return false;
        }
        reason = e.what();
    } catch (const fs::filesystem_error& e) {
        _db.reset();
        report(LogLevel::Error, e.what());
        return false;
    }
    // The file is not a store that this build can read: keep it beside, start empty.
    return replaceFile(LogLevel::Error, "cannot be read (" + reason + ")",
                       atStart ? " and the game starts with an empty store" : "");
}

void LocalStore::load(std::vector<LocalStoreDatabase::Entry>& entries) {
    using Error = LocalStoreDatabaseError;
    Value root = Value::object();
    std::unordered_map<std::string, Stored> flushed;
    for (LocalStoreDatabase::Entry& entry : entries) {
        const std::string where = "the key \"" + entry.key + "\" holds a ";
        Stored stored;
        Value value;
        try {
            value = LocalStoreCodec::decode(entry.blob);
        } catch (const LocalStoreDecodeError& e) {
            throw Error(Error::Kind::Corrupt, where + e.what());
        }
        if (entry.blob == emptyObjectBlob()) {
            stored.split = true;
            stored.members.reserve(entry.members.size());
            core::ValueObject& object = value.asObject();
            for (LocalStoreDatabase::Member& member : entry.members) {
                try {
                    object.set(member.name, LocalStoreCodec::decode(member.blob));
                } catch (const LocalStoreDecodeError& e) {
                    throw Error(Error::Kind::Corrupt,
                                where + "member \"" + member.name + "\" that is a " + e.what());
                }
                stored.nextPosition = std::max(stored.nextPosition, member.position + 1);
                stored.members.emplace(std::move(member.name),
                                       StoredMember{member.position, std::move(member.blob)});
            }
        } else if (!entry.members.empty()) {
            throw Error(Error::Kind::Corrupt,
                        "the key \"" + entry.key + "\" has member rows but is no object");
        } else {
            stored.blob = std::move(entry.blob);
        }
        root.asObject().set(entry.key, std::move(value));
        flushed.emplace(std::move(entry.key), std::move(stored));
    }
    _root = std::move(root);
    _flushed = std::move(flushed);
}

bool LocalStore::holdsOnlyWhatWasFlushed(const std::vector<LocalStoreDatabase::Entry>& entries) const {
    if (entries.size() != _flushed.size()) return false;
    for (const LocalStoreDatabase::Entry& entry : entries) {
        const auto found = _flushed.find(entry.key);
        if (found == _flushed.end()) return false;
        const Stored& stored = found->second;
        if (!stored.split) {
            if (!entry.members.empty() || entry.blob != stored.blob) return false;
            continue;
        }
        if (entry.blob != emptyObjectBlob() || entry.members.size() != stored.members.size()) return false;
        for (const LocalStoreDatabase::Member& member : entry.members) {
            const auto same = stored.members.find(member.name);
            if (same == stored.members.end() || same->second.position != member.position ||
                same->second.blob != member.blob)
                return false;
        }
    }
    return true;
}

bool LocalStore::replaceFile(LogLevel level, const std::string& why, const std::string& then) {
    _db.reset();
    std::string aside;
    try {
        aside = LocalStoreDatabase::moveAside(_file, stamp()).string();
        report(level, _file.string() + " " + why + "; moved aside as " + aside + then);
        _db = std::make_unique<LocalStoreDatabase>(_file);
        _flushed.clear();
        return true;
    } catch (const std::exception& e) {
        _db.reset();
        report(LogLevel::Error,
               _file.string() + " " + why +
                   (aside.empty() ? " and cannot be moved aside (" : " and no new file can be made (") +
                   e.what() + "); the game goes on with the store in memory");
        return false;
    }
}

std::string LocalStore::stamp() const {
    const core::LocalTime t = _clock.localNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

const std::string& LocalStore::encode(const Value& value) {
    _buffer.clear();
    LocalStoreCodec::encodeInto(_buffer, value);
    return _buffer;
}

bool LocalStore::writeChanges(bool everything) {
    std::set<std::string> keys;
    std::map<std::string, DirtyMembers> members;
    if (everything) {
        for (const auto& entry : _root.asObject()) keys.insert(entry.first);
        for (const auto& entry : _flushed) keys.insert(entry.first);
    } else {
        keys = _dirty;
        keys.insert(_watched.begin(), _watched.end());
        members = _dirtyMembers;
        for (const auto& [key, watched] : _watchedMembers)
            for (const std::string& member : watched) members[key].emplace(member, false);
    }
    Plan plan;
    std::set<std::string> unstorable;
    for (const std::string& key : keys)
        if (!planKey(key, plan)) unstorable.insert(key);
    for (const auto& [key, changed] : members)
        if (!keys.count(key) && !planMembers(key, changed, plan)) unstorable.insert(key);

    try {
        _db->write(plan.changes, plan.members);
    } catch (const LocalStoreDatabaseError& e) {
        if (e.kind() == LocalStoreDatabaseError::Kind::Corrupt) {
            // Damaged under us: everything is in memory, so keep the damaged file beside and
            // write the whole store into a new one.
            if (!replaceFile(LogLevel::Error, "was damaged (" + std::string(e.what()) + ")",
                             "; the whole store is written to a new file"))
                return false;
            return writeChanges(true);
        }
        report(LogLevel::Error, "flush failed: " + std::string(e.what()) + "; " +
                                    std::to_string(plan.changes.size() + plan.members.size()) +
                                    " changes stay in memory and go with the next flush");
        // Whatever this flush meant to write is looked at again by the next one.
        for (const auto& change : plan.changes) _dirty.insert(change.key);
        for (const auto& change : plan.members) _dirtyMembers[change.key].emplace(change.member, false);
        return false;
    }
    if (!plan.changes.empty() || !plan.members.empty()) ++_commits;
    remember(plan);
    _dirty = std::move(unstorable);
    _dirtyMembers.clear();
    return _dirty.empty();
}

bool LocalStore::planKey(const std::string& key, Plan& plan) {
    const Value* value = _root.asObject().find(key);
    const auto found = _flushed.find(key);
    const Stored* stored = found == _flushed.end() ? nullptr : &found->second;
    if (!value) {
        if (stored) plan.changes.push_back({key, std::nullopt});
        return true;
    }
    const size_t changes = plan.changes.size();
    const size_t members = plan.members.size();
    try {
        if (value->isObject()) {
            planObject(key, value->asObject(), stored, plan);
        } else {
            const std::string& blob = encode(*value);
            if (!stored || stored->split || stored->blob != blob) plan.changes.push_back({key, blob});
        }
        return true;
    } catch (const LocalStoreEncodeError& e) {
        plan.changes.resize(changes);
        plan.members.resize(members);
        plan.splitKeys.erase(key);
        report(LogLevel::Error, "the key \"" + key + "\" cannot be stored: " + e.what() +
                                    "; its last stored value stays on disk");
        return false;
    }
}

// Every member of an object. Members keep their stored places while those ascend in the
// object's order; from the first that does not (a member set again after it was removed,
// or a new one), the rest are placed after every stored member.
void LocalStore::planObject(const std::string& key, const core::ValueObject& object, const Stored* stored,
                            Plan& plan) {
    if (!stored || !stored->split) {
        plan.changes.push_back({key, emptyObjectBlob()});
        plan.splitKeys.insert(key);
        int64_t position = 0;
        for (const auto& [name, member] : object)
            plan.members.push_back({key, name, position++, encode(member)});
        return;
    }
    int64_t last = -1;
    int64_t next = stored->nextPosition;
    bool placing = false;
    for (const auto& [name, member] : object) {
        const auto same = stored->members.find(name);
        if (!placing && same != stored->members.end() && same->second.position > last) {
            last = same->second.position;
        } else {
            last = next++;
            placing = true;
        }
        const std::string& blob = encode(member);
        if (same == stored->members.end() || same->second.position != last || same->second.blob != blob)
            plan.members.push_back({key, name, last, blob});
    }
    for (const auto& [name, member] : stored->members)
        if (!object.has(name)) plan.members.push_back({key, name, 0, std::nullopt});
}

// The marked members of an object stored member by member: each is encoded and compared;
// members set since the last flush (new, or set again after removal) are the object's
// last ones and are placed after every stored member. Anything else falls back to the
// whole object.
bool LocalStore::planMembers(const std::string& key, const DirtyMembers& changed, Plan& plan) {
    const Value* value = _root.asObject().find(key);
    const auto found = _flushed.find(key);
    if (!value || !value->isObject() || found == _flushed.end() || !found->second.split)
        return planKey(key, plan);
    const core::ValueObject& object = value->asObject();
    const Stored& stored = found->second;
    const size_t start = plan.members.size();
    try {
        size_t added = 0;
        for (const auto& [name, seenAbsent] : changed) {
            const Value* member = object.find(name);
            const auto same = stored.members.find(name);
            if (!member) {
                if (same != stored.members.end()) plan.members.push_back({key, name, 0, std::nullopt});
            } else if (same == stored.members.end() || seenAbsent) {
                ++added;
            } else if (same->second.blob != encode(*member)) {
                plan.members.push_back({key, name, same->second.position, _buffer});
            }
        }
        if (added == 0) return true;
        const auto& entries = object.entries();
        bool lastOnes = added <= entries.size();
        for (size_t i = entries.size() - std::min(added, entries.size()); lastOnes && i < entries.size();
             ++i) {
            const auto mark = changed.find(entries[i].first);
            lastOnes = mark != changed.end() && (mark->second || !stored.members.count(entries[i].first));
        }
        if (!lastOnes) {
            plan.members.resize(start);
            return planKey(key, plan);
        }
        int64_t next = stored.nextPosition;
        for (size_t i = entries.size() - added; i < entries.size(); ++i)
            plan.members.push_back({key, entries[i].first, next++, encode(entries[i].second)});
        return true;
    } catch (const LocalStoreEncodeError& e) {
        plan.members.resize(start);
        report(LogLevel::Error, "the key \"" + key + "\" cannot be stored: " + e.what() +
                                    "; its last stored value stays on disk");
        return false;
    }
}

// Takes a committed plan as the state on disk.
void LocalStore::remember(Plan& plan) {
    for (LocalStoreDatabase::Change& change : plan.changes) {
        if (!change.blob) {
            _flushed.erase(change.key);
            continue;
        }
        Stored& stored = _flushed[change.key];
        stored = Stored();
        if (plan.splitKeys.count(change.key))
            stored.split = true;
        else
            stored.blob = std::move(*change.blob);
    }
    for (LocalStoreDatabase::MemberChange& change : plan.members) {
        Stored& stored = _flushed[change.key];
        if (!change.blob) {
            stored.members.erase(change.member);
            continue;
        }
        stored.nextPosition = std::max(stored.nextPosition, change.position + 1);
        stored.members[change.member] = {change.position, std::move(*change.blob)};
    }
}

}  // namespace platform::runtime
