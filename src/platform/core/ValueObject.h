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
// configuration model holds objects with hundreds of members. Records ask for many
// keys their object lacks: a 64-bit summary of the keys held answers most of those
// asks without a search.
class ValueObject {
public:
    using Entry = std::pair<std::string, Value>;

    const Value* find(std::string_view key) const {
        if ((_keyBits & keyBit(key)) == 0) return nullptr;
        const auto i = indexOf(key);
        return i < 0 ? nullptr : &_entries[static_cast<std::size_t>(i)].second;
    }
    Value get(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    // A new key goes to the end; an existing key keeps its place.
    void set(std::string_view key, Value value);
    bool remove(std::string_view key);

    // Room for `count` members without moving them again (nor their index).
    void reserve(std::size_t count);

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

    // One bit of `_keyBits` for a key: its length and its first and last bytes tell most
    // keys of one object apart.
    static std::uint64_t keyBit(std::string_view key) {
        const std::size_t size = key.size();
        std::uint64_t mix = size;
        if (size > 0)
            mix += static_cast<std::uint64_t>(static_cast<unsigned char>(key[0])) << 8 |
                   static_cast<std::uint64_t>(static_cast<unsigned char>(key[size - 1])) << 16;
        return std::uint64_t{1} << ((mix * 0x9E3779B97F4A7C15ull) >> 58);
    }
    std::ptrdiff_t indexOf(std::string_view key) const;
    void rebuildIndex(std::size_t forEntries);
    void addToIndex(std::size_t entry, std::size_t hash);

    std::vector<Entry> _entries;
    // An open-addressed hash table over the entries once there are INDEX_FROM of them:
    // each slot holds an entry's position plus one, 0 when free; its size is a power of
    // two at least twice the entries'.
    std::vector<std::uint32_t> _slots;
    // The bits of the keys held (and perhaps of keys removed since): a key whose bit is
    // clear is not held.
    std::uint64_t _keyBits = 0;
};

}  // namespace platform::core
