#include "platform/core/ValueObject.h"

namespace platform::core {

std::ptrdiff_t ValueObject::indexOf(std::string_view key) const {
    if (!_index.empty()) {
        const auto it = _index.find(key);
        return it == _index.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
    }
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].first == key) return static_cast<std::ptrdiff_t>(i);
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
    _entries.emplace_back(std::string(key), std::move(value));
    if (!_index.empty())
        _index.emplace(_entries.back().first, _entries.size() - 1);
    else if (_entries.size() >= INDEX_FROM)
        rebuildIndex();
}

bool ValueObject::remove(std::string_view key) {
    const auto i = indexOf(key);
    if (i < 0) return false;
    _entries.erase(_entries.begin() + i);
    if (!_index.empty()) rebuildIndex();
    return true;
}

void ValueObject::rebuildIndex() {
    _index.clear();
    if (_entries.size() < INDEX_FROM) return;
    _index.reserve(_entries.size() * 2);
    for (std::size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
}

}  // namespace platform::core
