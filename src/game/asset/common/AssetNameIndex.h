#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The positions of a list's records by name, as the names stood when the records were
// added. The names lie one after the other in one text and the positions in one
// open-addressed table, so that adding a record costs no allocation of its own.
class AssetNameIndex {
public:
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    // Room for `count` names without rebuilding the table.
    void reserve(std::size_t count);
    // Adds the name at `position`; false, changing nothing, when the name is held already.
    bool insert(std::string_view name, std::size_t position);
    // The position of the name, or NONE.
    std::size_t find(std::string_view name) const;
    void clear();

private:
    struct Name {
        std::uint32_t offset;  // in _text
        std::uint32_t length;
        std::size_t position;
    };
    struct Slot {
        std::uint32_t name;  // in _names, plus one; 0 for a free slot
        std::uint32_t hash;  // the hash's low bits, checked before the name
    };

    std::string_view textOf(std::uint32_t name) const;
    static std::size_t slotsFor(std::size_t names);
    void rebuild(std::size_t slots);

    std::string _text;
    std::vector<Name> _names;
    std::vector<Slot> _slots;  // a power of two in size, kept under 3/4 full
};

}  // namespace game
