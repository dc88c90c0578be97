#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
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

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const std::vector<Entry>& entries() const { return _entries; }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    static constexpr std::size_t INDEX_FROM = 12;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::ptrdiff_t indexOf(std::string_view key) const;
    void rebuildIndex();

    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> _index;
};

}  // namespace platform::core
