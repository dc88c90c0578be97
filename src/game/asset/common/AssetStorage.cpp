/*
 * Makes records from the entries under one key and answers lookups on them. Construction and
 * `addArray` both go through `append`, which keeps the index in step with the record vector;
 * records are only added until `destroy` empties both, so an indexed position stays right. Lookups
 * by name and listings go on to the parent, while sizes and positions cover the own records alone.
 */
#include "game/asset/common/AssetStorage.h"

#include <utility>

#include "game/model/text/Formatter.h"
#include "platform/core/Error.h"

namespace game {

AssetStorage::AssetStorage(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                           const std::string& tag, const Maker& maker, const Location& locationPrefix,
                           std::shared_ptr<AssetStorage> parent, const Arguments& customArgs,
                           bool mapItemsByName)
    : _tag(tag), _parent(std::move(parent)), _mapItemsByName(mapItemsByName) {
    const Value* entries = source.find(tag);
    // An absent key gives an empty list, not a failure.
    if (!entries) return;
    if (entries->isList()) {
        const auto& list = entries->asList();
        _records.reserve(list.size());
        if (_mapItemsByName) _byName.reserve(list.size());
        // Each array element reaches the maker, even a null one; the false-like test below is only
        // for a single value.
        for (const Value& entry : list) append(maker(env, entry, locationPrefix, customArgs));
    } else if (!AssetItem::isFalseLike(*entries)) {
        append(maker(env, *entries, locationPrefix, customArgs));
    }
}

std::string AssetStorage::toString() const {
    return "[AssetStorage " + _tag + "]";
}

void AssetStorage::append(Record record) {
    // The index is given the current size, the place this record is about to take, so the insert
    // must come before the push. It also means a clash throws with the list unchanged. A record
    // without a name is kept but cannot be found by name.
    const auto& name = record->name();
    // Only a list that maps by name holds names to clash with.
    if (name && _mapItemsByName && !_byName.insert(*name, _records.size()))
        throw platform::core::Error(
            Formatter::format("AssetStorage %s already contains item %s", Value(toString()), Value(*name)));
    _records.push_back(std::move(record));
}

AssetStorage::Record AssetStorage::get(const std::string& name) const {
    Record found;
    if (_mapItemsByName) {
        const std::size_t at = _byName.find(name);
        if (at != AssetNameIndex::NONE) found = _records[at];
    } else {
        for (const auto& record : _records)
            if (record->name() == name) {
                found = record;
                break;
            }
    }
    // The parent is asked last, so an own record hides one of the same name above it.
    if (!found && _parent) return _parent->get(name);
    return found;
}

bool AssetStorage::exists(const std::string& name) const {
    return get(name) != nullptr;
}

AssetStorage::Record AssetStorage::getAt(size_t index) const {
    return index < _records.size() ? _records[index] : nullptr;
}

AssetStorage::Record AssetStorage::first() const {
    return getAt(0);
}

// Parent records follow the own ones, including those that `get` would hide, so a name can appear
// twice.
std::vector<AssetStorage::Record> AssetStorage::list() const {
    std::vector<Record> all = _records;
    if (_parent) {
        const auto inherited = _parent->list();
        all.insert(all.end(), inherited.begin(), inherited.end());
    }
    return all;
}

std::vector<std::optional<std::string>> AssetStorage::namesList() const {
    std::vector<std::optional<std::string>> names;
    for (const auto& record : _records) names.push_back(record->name());
    if (_parent) {
        const auto inherited = _parent->namesList();
        names.insert(names.end(), inherited.begin(), inherited.end());
    }
    return names;
}

// Runs over a copy, so the handler may add to the list without disturbing the loop. The index runs
// on through the parents' records and can pass `size()`.
void AssetStorage::enumerate(const std::function<void(const Record&, size_t)>& handler) const {
    const auto all = list();
    for (size_t i = 0; i < all.size(); ++i) handler(all[i], i);
}

void AssetStorage::addArray(const std::vector<Record>& records) {
    for (const auto& record : records) {
        const auto& name = record->name();
        // The lookup is made afresh for each record, so of two equal names within `records` only
        // the first is added. Records without a name are all added.
        if (!name || !get(*name)) append(record);
    }
}

void AssetStorage::destroy() {
    for (const auto& record : _records) record->destroy();
    _records.clear();
    _byName.clear();
    // Only the hold on the parent is dropped; its records are not destroyed.
    _parent.reset();
}

}  // namespace game
