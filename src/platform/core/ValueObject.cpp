/*
 * Looks up, adds and removes the members of an object value. The entry vector holds the data and
 * its order; the slot table and the 64-bit key summary are derived from it and must follow when an
 * entry is added or removed. A lookup tries the summary first, then the table if there is one, and
 * otherwise walks the vector.
 */
#include "platform/core/ValueObject.h"

#include <functional>
#include <tuple>

namespace platform::core {

namespace {

std::size_t hashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

}  // namespace

std::ptrdiff_t ValueObject::indexOf(std::string_view key) const {
    if ((_keyBits & keyBit(key)) == 0) return -1;
    if (!_slots.empty()) {
        const std::size_t mask = _slots.size() - 1;
        // Probes from the key's hash slot up to the first free one. The table has at least twice
        // as many slots as entries, so a free slot exists and the loop ends.
        for (std::size_t slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t held = _slots[slot];
            if (held == 0) return -1;
            if (_entries[held - 1].first == key) return static_cast<std::ptrdiff_t>(held - 1);
        }
    }
    // Most keys differ in length or in their first byte: look at those before the rest.
    const std::size_t size = key.size();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const std::string& held = _entries[i].first;
        if (held.size() == size &&
            (size == 0 || (held[0] == key[0] && held.compare(1, size - 1, key.substr(1)) == 0)))
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

Value ValueObject::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

void ValueObject::set(std::string_view key, Value value) {
    const auto i = indexOf(key);
    if (i >= 0) {
        _entries[static_cast<std::size_t>(i)].second = std::move(value);
        return;
    }
    appendNew(key, std::move(value));
}

void ValueObject::reserve(std::size_t count) {
    _entries.reserve(count);
    if (count >= INDEX_FROM && _slots.size() < count * 2) rebuildIndex(count);
}

// The value is moved into the member through the pair's piecewise constructor, which the
// check does not follow.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void ValueObject::appendNew(std::string_view key, Value value) {
    // Growing the vector moves the entries, so a pointer from find() does not outlive this call
    // unless room was reserved.
    _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::move(value)));
    _keyBits |= keyBit(key);
    // The 12th entry creates a table of 32 slots; the 17th (34 > 32) has it rebuilt with 64.
    if (_slots.empty() ? _entries.size() >= INDEX_FROM : _entries.size() * 2 > _slots.size())
        rebuildIndex(_entries.size());
    else if (!_slots.empty())
        addToIndex(_entries.size() - 1, hashOf(key));
}

bool ValueObject::remove(std::string_view key) {
    const auto i = indexOf(key);
    if (i < 0) return false;
    // Later entries move down by one, which makes the positions in the table wrong until it is
    // rebuilt. Several keys can share a summary bit, so the summary is recomputed from the
    // remaining keys.
    _entries.erase(_entries.begin() + i);
    _keyBits = 0;
    for (const auto& entry : _entries) _keyBits |= keyBit(entry.first);
    if (!_slots.empty()) rebuildIndex(_entries.size());
    return true;
}

void ValueObject::addToIndex(std::size_t entry, std::size_t hash) {
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = hash & mask;
    while (_slots[slot] != 0) slot = (slot + 1) & mask;
    _slots[slot] = static_cast<std::uint32_t>(entry + 1);
}

// An index for `forEntries` members (at least the entries held), none below INDEX_FROM.
void ValueObject::rebuildIndex(std::size_t forEntries) {
    _slots.clear();
    if (forEntries < INDEX_FROM) return;
    std::size_t size = 32;
    while (size < forEntries * 2) size *= 2;
    _slots.assign(size, 0);
    for (std::size_t i = 0; i < _entries.size(); ++i) addToIndex(i, hashOf(_entries[i].first));
}

}  // namespace platform::core
