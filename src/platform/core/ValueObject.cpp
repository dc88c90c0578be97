#include "platform/core/ValueObject.h"

#include <functional>

namespace platform::core {

namespace {

std::size_t hashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

}  // namespace

std::ptrdiff_t ValueObject::indexOf(std::string_view key) const {
    if (!_slots.empty()) {
        const std::size_t mask = _slots.size() - 1;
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

const Value* ValueObject::find(std::string_view key) const {
    const auto i = indexOf(key);
    return i < 0 ? nullptr : &_entries[static_cast<std::size_t>(i)].second;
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

void ValueObject::appendNew(std::string_view key, Value value) {
    _entries.emplace_back(std::string(key), std::move(value));
    if (_slots.empty() ? _entries.size() >= INDEX_FROM : _entries.size() * 2 > _slots.size())
        rebuildIndex();
    else if (!_slots.empty())
        addToIndex(_entries.size() - 1);
}

bool ValueObject::remove(std::string_view key) {
    const auto i = indexOf(key);
    if (i < 0) return false;
    _entries.erase(_entries.begin() + i);
    if (!_slots.empty()) rebuildIndex();
    return true;
}

void ValueObject::addToIndex(std::size_t entry) {
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = hashOf(_entries[entry].first) & mask;
    while (_slots[slot] != 0) slot = (slot + 1) & mask;
    _slots[slot] = static_cast<std::uint32_t>(entry + 1);
}

void ValueObject::rebuildIndex() {
    _slots.clear();
    if (_entries.size() < INDEX_FROM) return;
    std::size_t size = 32;
    while (size < _entries.size() * 2) size *= 2;
    _slots.assign(size, 0);
    for (std::size_t i = 0; i < _entries.size(); ++i) addToIndex(i);
}

}  // namespace platform::core
