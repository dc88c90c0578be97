/*
 * Keeps named values in memory and, at a flush, writes to a database file the rows that differ.
 * `_root` holds the values, `_flushed` what the file is known to hold. Changes are marked by key,
 * by member or in a list's shadow; `writeChanges` compares what is marked or watched, collects the
 * differences in a Plan and writes it, and `remember` then brings `_flushed` up to date. An object
 * takes one row for each member, and a list member one for each element. When the file fails, the
 * values stay in memory for a later flush.
 */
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

// The kinds of value a caller can change in place after `get` has returned them, without the store
// being told.
bool isTree(const Value& value) {
    return value.isList() || value.isObject() || value.isBytes();
}

// This blob in a key's row says that the value is an object whose members have their own rows. An
// object that really is empty encodes the same and reads back as one with no members.
const std::string& emptyObjectBlob() {
    static const std::string blob = LocalStoreCodec::encode(Value::object());
    return blob;
}

// The same mark for a member: its elements are in rows of their own.
const std::string& emptyListBlob() {
    static const std::string blob = LocalStoreCodec::encode(Value::list());
    return blob;
}

}  // namespace

LocalStore::LocalStore(std::string name, fs::path file, const core::Clock& clock)
    : _name(std::move(name)), _file(std::move(file)), _clock(clock), _root(Value::object()) {
    connect(true);
}

// A destructor must not throw, so a failure of the last flush is only reported.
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

// A tree handed out here may be changed later without a call to the store, so its key is watched
// from now on: a flush compares it whole and does not lift the watch. Its list shadows go, as they
// count on hearing of each change.
Value LocalStore::get(const std::string& key) {
    Value value = _root.asObject().get(key);
    if (isTree(value)) {
        _watched.insert(key);
        dropShadows(key);
    }
    return value;
}

// Sets no watch, so a caller that changes the tree must say so through `markChanged`,
// `pushElement` or `eraseElement`, or the change is not looked for at the next flush.
Value LocalStore::getTracked(const std::string& key) {
    return _root.asObject().get(key);
}

void LocalStore::set(const std::string& key, Value value) {
    if (value.isUndefined()) {
        remove(key);
        return;
    }
    _root.asObject().set(key, std::move(value));
    markChanged(key);
}

bool LocalStore::remove(const std::string& key) {
    if (!_root.asObject().remove(key)) return false;
    markChanged(key);
    return true;
}

// The whole key will be compared with its rows, which covers its lists too, so their shadows are
// dropped.
void LocalStore::markChanged(const std::string& key) {
    _dirty.insert(key);
    dropShadows(key);
}

void LocalStore::markChanged(const std::string& key, const std::string& member) {
    const Value* value = _root.asObject().find(key);
    if (!value || !value->isObject()) {
        markChanged(key);
        return;
    }
    // Remembers whether the member was missing at any mark since the last flush. Take members a
    // and b at places 0 and 1: if a is removed, marked, set again and marked again, it now comes
    // last in the object, and its old place 0 would load it first. The flag tells `planMembers` to
    // give it a new place, so the removal must be marked before the member is set again.
    bool& seenAbsent = _dirtyMembers[key][member];
    seenAbsent = seenAbsent || !value->asObject().has(member);
    if (!_lists.empty()) _lists.erase(ListName{key, member});
}

// A flush compares this member from now on, and the mark stays after the flush; the other members
// of the key are left alone.
void LocalStore::watchMember(const std::string& key, const std::string& member) {
    _watchedMembers[key].insert(member);
    _lists.erase(ListName{key, member});
}

const Value* LocalStore::listMember(const std::string& key, const std::string& member) const {
    const Value* object = _root.asObject().find(key);
    if (!object || !object->isObject()) return nullptr;
    const Value* list = object->asObject().find(member);
    return list && list->isList() ? list : nullptr;
}

// Finds or builds what is known of a list's rows: `positions` gives the row of each element,
// `unwritten` counts the elements at the end that have no row yet, and `erased` holds rows to
// delete. `size` must be the list's length before the caller's change, since a different length
// shows that the list was changed elsewhere. A null result means the caller has to mark the whole
// member.
LocalStore::ListShadow* LocalStore::shadowOf(const std::string& key, const std::string& member, size_t size) {
    const auto known = _lists.find(ListName{key, member});
    if (known != _lists.end()) {
        if (known->second.positions.size() == size) return &known->second;
        // Changed past this store: what it knows of the list no longer holds.
        _lists.erase(known);
        return nullptr;
    }
    // A shadow may start only from a list known to match its rows, so any mark or watch on the key
    // or the member rules it out.
    if (_dirty.count(key) || _watched.count(key)) return nullptr;
    const auto dirty = _dirtyMembers.find(key);
    if (dirty != _dirtyMembers.end() && dirty->second.count(member)) return nullptr;
    const auto watched = _watchedMembers.find(key);
    if (watched != _watchedMembers.end() && watched->second.count(member)) return nullptr;
    const auto stored = _flushed.find(key);
    if (stored == _flushed.end() || !stored->second.split) return nullptr;
    const auto list = stored->second.members.find(member);
    if (list == stored->second.members.end() || !list->second.list || list->second.elements.size() != size)
        return nullptr;
    ListShadow shadow;
    shadow.positions.reserve(size);
    for (const auto& element : list->second.elements) shadow.positions.push_back(element.first);
    // New rows go after the last one even where there are gaps: rows 0, 2 and 5 give 6 as the
    // next.
    shadow.next = shadow.positions.empty() ? 0 : shadow.positions.back() + 1;
    return &_lists.emplace(ListName{key, member}, std::move(shadow)).first->second;
}

void LocalStore::dropShadows(const std::string& key) {
    if (_lists.empty()) return;
    // Shadows are ordered by key and then member, and the empty text sorts before other names, so
    // this starts at the key's first shadow.
    auto it = _lists.lower_bound(ListName{key, std::string()});
    while (it != _lists.end() && it->first.first == key) it = _lists.erase(it);
}

bool LocalStore::pushElement(const std::string& key, const std::string& member, Value element) {
    const Value* list = listMember(key, member);
    if (!list) return false;
    // Must come before the element is added, because the length is checked against the known rows.
    ListShadow* shadow = shadowOf(key, member, list->asList().size());
    list->asList().push_back(std::move(element));
    if (!shadow) {
        markChanged(key, member);
        return true;
    }
    // With rows 0, 1 and 2 known, the new element gets row 3 and `unwritten` becomes 1, so the
    // flush writes one row however long the list is.
    shadow->positions.push_back(shadow->next++);
    ++shadow->unwritten;
    return true;
}

bool LocalStore::eraseElement(const std::string& key, const std::string& member, size_t index) {
    const Value* list = listMember(key, member);
    if (!list || index >= list->asList().size()) return false;
    ListShadow* shadow = shadowOf(key, member, list->asList().size());
    Value::List& elements = list->asList();
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
    if (!shadow) {
        markChanged(key, member);
        return true;
    }
    // The last `unwritten` elements have no row on disk. With four positions and one unwritten,
    // erasing index 3 only lowers the count, while erasing index 1 notes its row for deletion.
    if (index >= shadow->positions.size() - shadow->unwritten)
        --shadow->unwritten;
    else
        shadow->erased.push_back(shadow->positions[index]);
    shadow->positions.erase(shadow->positions.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

// True means that a flush has something to look at, not that something differs: one watched key or
// a closed database is enough.
bool LocalStore::hasPendingChanges() const {
    return !_dirty.empty() || !_dirtyMembers.empty() || !_watched.empty() || !_watchedMembers.empty() ||
           !_db ||
           std::any_of(_lists.begin(), _lists.end(), [](const auto& list) { return list.second.pending(); });
}

bool LocalStore::flush() {
    if (_holds > 0) {
        // The request is remembered, and `releaseFlushes` carries it out when the last hold ends.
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
        // The file just opened may be a new, empty one, so every key is compared and not just the
        // marked ones.
        return writeChanges(true);
    }
    return writeChanges(false);
}

void LocalStore::holdFlushes() {
    ++_holds;
}

bool LocalStore::releaseFlushes() {
    // Holds nest, and only the release that brings the count to 0 goes on. The result says that a
    // flush was tried, not that it succeeded; a release without a hold does nothing.
    if (_holds == 0 || --_holds > 0 || !_flushAsked) return false;
    _flushAsked = false;
    flush();
    return true;
}

void LocalStore::report(LogLevel level, const std::string& message) const {
    core::Log::write(level, "local store " + _name + ": " + message);
}

// Opens the file and returns whether `_db` can be used. At the start its rows become the values in
// memory; later the memory is what counts and the rows are only checked against `_flushed`. A file
// that is unavailable is left in place for another try, while one that cannot be read is moved
// aside.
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
    // Built in locals and moved into the members at the end, so a corrupt row throws with the
    // store's old state untouched.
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
                // The blob is moved before it is decoded, so the code below must read `kept.blob`,
                // not `member.blob`.
                StoredMember kept{member.position, std::move(member.blob)};
                try {
                    Value memberValue = LocalStoreCodec::decode(kept.blob);
                    if (kept.blob == emptyListBlob()) {
                        kept.list = true;
                        Value::List& list = memberValue.asList();
                        list.reserve(member.elements.size());
                        for (LocalStoreDatabase::Element& element : member.elements) {
                            list.push_back(LocalStoreCodec::decode(element.blob));
                            kept.elements.emplace_hint(kept.elements.end(), element.position,
                                                       std::move(element.blob));
                        }
                    }
                    object.set(member.name, std::move(memberValue));
                } catch (const LocalStoreDecodeError& e) {
                    throw Error(Error::Kind::Corrupt,
                                where + "member \"" + member.name + "\" that is a " + e.what());
                }
                // One past the highest place in use: members at 0, 1 and 4 give 5.
                stored.nextPosition = std::max(stored.nextPosition, member.position + 1);
                stored.members.emplace(std::move(member.name), std::move(kept));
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

// Tells whether the file still holds exactly what this run last read or wrote, places included.
// After a failed start `_flushed` is empty, so only a file without entries passes.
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
                same->second.blob != member.blob || same->second.elements.size() != member.elements.size())
                return false;
            auto element = same->second.elements.begin();
            for (const LocalStoreDatabase::Element& onDisk : member.elements)
                if (element->first != onDisk.position || (element++)->second != onDisk.blob) return false;
        }
    }
    return true;
}

bool LocalStore::replaceFile(LogLevel level, const std::string& why, const std::string& then) {
    // The database is closed before its file is moved.
    _db.reset();
    std::string aside;
    try {
        aside = LocalStoreDatabase::moveAside(_file, stamp()).string();
        report(level, _file.string() + " " + why + "; moved aside as " + aside + then);
        _db = std::make_unique<LocalStoreDatabase>(_file);
        // The new file has no rows, so nothing may count as stored. A caller with values in memory
        // has to follow with a write of everything, as `flush` and `writeChanges` do.
        _flushed.clear();
        _lists.clear();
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

// Text for the name of a file moved aside: year, month and day, a dash, then the time, so that
// 07:08:09 ends it with "-070809".
std::string LocalStore::stamp() const {
    const core::LocalTime t = _clock.localNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

// Returns the shared buffer, which the next call overwrites; callers compare the text or copy it
// into the plan before they encode again.
const std::string& LocalStore::encode(const Value& value) {
    _buffer.clear();
    LocalStoreCodec::encodeInto(_buffer, value);
    return _buffer;
}

// Plans, writes and records one flush. With `everything` set, all keys in memory and on disk are
// compared; otherwise those marked or watched. Returns true when nothing is left over for a later
// flush.
bool LocalStore::writeChanges(bool everything) {
    std::set<std::string> keys;
    std::map<std::string, DirtyMembers> members;
    if (everything) {
        for (const auto& entry : _root.asObject()) keys.insert(entry.first);
        // Keys that are on disk but no longer in memory are needed too, so that their rows are
        // deleted.
        for (const auto& entry : _flushed) keys.insert(entry.first);
        // Every key is compared whole with what is on disk, lists element by element.
        _lists.clear();
    } else {
        keys = _dirty;
        keys.insert(_watched.begin(), _watched.end());
        members = _dirtyMembers;
        // `emplace` leaves an existing entry alone, so a member marked as seen absent keeps that
        // flag when it is watched as well.
        for (const auto& [key, watched] : _watchedMembers)
            for (const std::string& member : watched) members[key].emplace(member, false);
    }
    Plan plan;
    std::set<std::string> unstorable;
    // Whole keys come first, then members of the remaining keys, then shadows. `planKey` drops the
    // shadows of its key, so the last loop does not plan the same list twice.
    for (const std::string& key : keys)
        if (!planKey(key, plan)) unstorable.insert(key);
    for (const auto& [key, changed] : members)
        if (!keys.count(key) && !planMembers(key, changed, plan)) unstorable.insert(key);
    // Lists that have a shadow are neither marked nor watched: planned by it alone.
    std::vector<ListShadow*> shadowed;
    bool shadowsStored = true;
    for (auto& [name, shadow] : _lists) {
        if (!shadow.pending()) continue;
        if (planShadow(name, shadow, plan))
            shadowed.push_back(&shadow);
        else
            shadowsStored = false;
    }

    try {
        _db->write(plan.changes, plan.members, plan.elements);
    } catch (const LocalStoreDatabaseError& e) {
        if (e.kind() == LocalStoreDatabaseError::Kind::Corrupt) {
            // Damaged under us: everything is in memory, so keep the damaged file beside and
            // write the whole store into a new one.
            if (!replaceFile(LogLevel::Error, "was damaged (" + std::string(e.what()) + ")",
                             "; the whole store is written to a new file"))
                return false;
            // `replaceFile` has emptied `_flushed`, so this plan holds every value that can be
            // encoded.
            return writeChanges(true);
        }
        report(LogLevel::Error,
               "flush failed: " + std::string(e.what()) + "; " +
                   std::to_string(plan.changes.size() + plan.members.size() + plan.elements.size()) +
                   " changes stay in memory and go with the next flush");
        // Whatever this flush meant to write is looked at again by the next one.
        for (const auto& change : plan.changes) _dirty.insert(change.key);
        for (const auto& change : plan.members) _dirtyMembers[change.key].emplace(change.member, false);
        for (const auto& change : plan.elements) _dirtyMembers[change.key].emplace(change.member, false);
        for (const auto& change : plan.changes) dropShadows(change.key);
        for (const auto& change : plan.elements) _lists.erase(ListName{change.key, change.member});
        return false;
    }
    if (!plan.changes.empty() || !plan.members.empty() || !plan.elements.empty()) ++_commits;
    // Only after the write has succeeded may the plan count as stored. The shadows keep their
    // positions, which now all have rows, and start again with nothing pending.
    remember(plan);
    for (ListShadow* shadow : shadowed) {
        shadow->unwritten = 0;
        shadow->erased.clear();
    }
    // A key that could not be encoded stays marked as a whole, which also covers its members, so
    // their separate marks can go.
    _dirty = std::move(unstorable);
    _dirtyMembers.clear();
    return _dirty.empty() && shadowsStored;
}

bool LocalStore::planKey(const std::string& key, Plan& plan) {
    // The key is compared whole with its rows, its lists element by element: what a list's
    // shadow knows would be written a second time over rows already moved.
    dropShadows(key);
    const Value* value = _root.asObject().find(key);
    const auto found = _flushed.find(key);
    const Stored* stored = found == _flushed.end() ? nullptr : &found->second;
    if (!value) {
        // A change without a blob deletes the key; one that was never stored needs no row change.
        if (stored) plan.changes.push_back({key, std::nullopt});
        return true;
    }
    // Lengths to go back to: if a value deep in the key cannot be encoded, all that was planned
    // for this key is taken out again, and the other keys are still written.
    const size_t changes = plan.changes.size();
    const size_t members = plan.members.size();
    const size_t elements = plan.elements.size();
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
        plan.elements.resize(elements);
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
    // An object not on disk yet, or stored there as something other than member rows, is written
    // in full with places from 0.
    if (!stored || !stored->split) {
        plan.changes.push_back({key, emptyObjectBlob()});
        plan.splitKeys.insert(key);
        int64_t position = 0;
        for (const auto& [name, member] : object) planMember(key, name, position++, member, nullptr, plan);
        return;
    }
    int64_t last = -1;
    int64_t next = stored->nextPosition;
    bool placing = false;
    for (const auto& [name, member] : object) {
        // Example: a, b and c are stored at 0, 1 and 2 and the object's order is now a, c, b. Then
        // a keeps 0 and c keeps 2, but b at 1 would come before c, so it moves to 3 and only its
        // row is written for the new order.
        const auto same = stored->members.find(name);
        if (!placing && same != stored->members.end() && same->second.position > last) {
            last = same->second.position;
        } else {
            last = next++;
            placing = true;
        }
        planMember(key, name, last, member, same == stored->members.end() ? nullptr : &same->second, plan);
    }
    for (const auto& [name, member] : stored->members)
        if (!object.has(name)) plan.members.push_back({key, name, 0, std::nullopt});
}

// One member at `position`: its row when its value or place differs from what is on
// disk; a list as the encoded empty list and its elements' rows.
void LocalStore::planMember(const std::string& key, const std::string& name, int64_t position,
                            const Value& value, const StoredMember* stored, Plan& plan) {
    if (!value.isList()) {
        const std::string& blob = encode(value);
        // The last value of the change is true when a list stood here before, so that its element
        // rows are dropped with it.
        if (!stored || stored->list || stored->position != position || stored->blob != blob)
            plan.members.push_back({key, name, position, blob, stored && stored->list});
        return;
    }
    if (stored && stored->list) {
        // Only the member's place changed: its row is written again and the element rows stay.
        if (stored->position != position) plan.members.push_back({key, name, position, emptyListBlob()});
        planElements(key, name, value.asList(), stored->elements, plan);
        return;
    }
    plan.members.push_back({key, name, position, emptyListBlob()});
    int64_t at = 0;
    for (const Value& element : value.asList()) plan.elements.push_back({key, name, at++, encode(element)});
}

// A list compared with its rows on disk, in order: an element that differs from the row
// in its place is written there, elements past the stored ones are placed after them,
// and rows past the list's end are deleted.
void LocalStore::planElements(const std::string& key, const std::string& name, const Value::List& list,
                              const std::map<int64_t, std::string>& stored, Plan& plan) {
    // Elements and rows are paired by order, not by position number. With rows 0:A, 2:B and 3:C
    // and the list A, C, the second element is written over row 2 and row 3 is deleted. Erasing
    // near the front thus rewrites what follows, where a shadow would delete one row.
    auto row = stored.begin();
    int64_t next = stored.empty() ? 0 : stored.rbegin()->first + 1;
    for (const Value& element : list) {
        const std::string& blob = encode(element);
        if (row == stored.end()) {
            plan.elements.push_back({key, name, next++, blob});
            continue;
        }
        if (row->second != blob) plan.elements.push_back({key, name, row->first, blob});
        ++row;
    }
    for (; row != stored.end(); ++row) plan.elements.push_back({key, name, row->first, std::nullopt});
}

// Turns a shadow into row changes without reading the stored elements: first the deletions, then
// the unwritten elements at the end of the list. On an encoding error both are taken out of the
// plan and the shadow stays pending.
bool LocalStore::planShadow(const ListName& name, const ListShadow& shadow, Plan& plan) {
    const auto& [key, member] = name;
    const size_t start = plan.elements.size();
    for (int64_t position : shadow.erased) plan.elements.push_back({key, member, position, std::nullopt});
    const Value* list = listMember(key, member);
    if (!list || shadow.unwritten == 0) return true;
    const Value::List& elements = list->asList();
    try {
        // With four elements and one unwritten, only index 3 is encoded, for the row in
        // `positions[3]`.
        for (size_t i = elements.size() - shadow.unwritten; i < elements.size(); ++i)
            plan.elements.push_back({key, member, shadow.positions[i], encode(elements[i])});
        return true;
    } catch (const LocalStoreEncodeError& e) {
        plan.elements.resize(start);
        report(LogLevel::Error, "an element of \"" + member + "\" in the key \"" + key +
                                    "\" cannot be stored: " + e.what() + "; it stays in memory");
        return false;
    }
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
    const size_t elementsStart = plan.elements.size();
    try {
        size_t added = 0;
        for (const auto& [name, seenAbsent] : changed) {
            const Value* member = object.find(name);
            const auto same = stored.members.find(name);
            if (!member) {
                if (same != stored.members.end()) plan.members.push_back({key, name, 0, std::nullopt});
            } else if (same == stored.members.end() || seenAbsent) {
                // Only counted here: the place of an added member depends on the object's order,
                // which is checked once all marks have been seen.
                ++added;
            } else {
                planMember(key, name, same->second.position, *member, &same->second, plan);
            }
        }
        if (added == 0) return true;
        const auto& entries = object.entries();
        // The last `added` entries must all be new or seen absent. With a and b stored and c set
        // since, the order a, b, c passes and c gets the next free place. If an added member
        // stands earlier, places at the end would load it in the wrong order, so the whole object
        // is planned instead.
        bool lastOnes = added <= entries.size();
        for (size_t i = entries.size() - std::min(added, entries.size()); lastOnes && i < entries.size();
             ++i) {
            const auto mark = changed.find(entries[i].first);
            lastOnes = mark != changed.end() && (mark->second || !stored.members.count(entries[i].first));
        }
        if (!lastOnes) {
            // What was planned so far has to go first, or `planKey` would add the same rows a
            // second time.
            plan.members.resize(start);
            plan.elements.resize(elementsStart);
            return planKey(key, plan);
        }
        int64_t next = stored.nextPosition;
        for (size_t i = entries.size() - added; i < entries.size(); ++i) {
            const auto same = stored.members.find(entries[i].first);
            planMember(key, entries[i].first, next++, entries[i].second,
                       same == stored.members.end() ? nullptr : &same->second, plan);
        }
        return true;
    } catch (const LocalStoreEncodeError& e) {
        plan.members.resize(start);
        plan.elements.resize(elementsStart);
        report(LogLevel::Error, "the key \"" + key + "\" cannot be stored: " + e.what() +
                                    "; its last stored value stays on disk");
        return false;
    }
}

// Takes a committed plan as the state on disk.
void LocalStore::remember(Plan& plan) {
    // Keys, then members, then elements: a changed key starts from an empty record, which the
    // members and elements of the same plan then fill.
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
        // The next place does not go down when a member is deleted, so new members still come
        // after the stored ones.
        stored.nextPosition = std::max(stored.nextPosition, change.position + 1);
        StoredMember& member = stored.members[change.member];
        member.position = change.position;
        // Compared before the blob is moved away below. Known elements are kept when a list's row
        // only moved and cleared when the member is no longer a list.
        member.list = *change.blob == emptyListBlob();
        if (change.dropElements || !member.list) member.elements.clear();
        member.blob = std::move(*change.blob);
    }
    for (LocalStoreDatabase::ElementChange& change : plan.elements) {
        std::map<int64_t, std::string>& elements = _flushed[change.key].members[change.member].elements;
        if (change.blob)
            elements[change.position] = std::move(*change.blob);
        else
            elements.erase(change.position);
    }
}

}  // namespace platform::runtime
