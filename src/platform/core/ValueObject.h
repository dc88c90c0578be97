#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Value.h"

namespace platform::core {

// The members of an object value, in the order in which each key was first set.
// Small objects are searched in place; larger ones keep a hash index, since the
// configuration model holds objects with hundreds of members.
class ValueObject {
public:
    using Entry = std::pair<std::string, Value>;

    const Value* find(std::string_view key) const;
    Value get(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    // A new key goes to the end; an existing key keeps its place.
    void set(std::string_view key, Value value);
    bool remove(std::string_view key);

    // Room for `count` members without moving them again.
    void reserve(std::size_t count) { _entries.reserve(count); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const std::vector<Entry>& entries() const { return _entries; }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    friend class Value;
    static constexpr std::size_t INDEX_FROM = 12;

    // Adds a key known not to be among the members yet.
    void appendNew(std::string_view key, Value value);

    std::ptrdiff_t indexOf(std::string_view key) const;
    void rebuildIndex();
    void addToIndex(std::size_t entry);

    std::vector<Entry> _entries;
    // An open-addressed hash table over the entries once there are INDEX_FROM of them:
    // each slot holds an entry's position plus one, 0 when free; its size is a power of
    // two at least twice the entries'.
    std::vector<std::uint32_t> _slots;
};

}  // namespace platform::core
