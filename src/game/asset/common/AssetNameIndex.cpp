/*
 * A hash table with linear probing over names packed into one text. A search walks from the hash's
 * slot to the first free one, so the table must keep a free slot, and a single name could not be
 * removed by just freeing its slot.
 */
#include "game/asset/common/AssetNameIndex.h"

#include <functional>

namespace game {

namespace {

std::uint32_t hashOf(std::string_view name) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
}

}  // namespace

// Names are numbered from 1, as 0 marks a free slot. The view points into `_text` and may dangle
// once that grows.
std::string_view AssetNameIndex::textOf(std::uint32_t name) const {
    const Name& held = _names[name - 1];
    return std::string_view(_text).substr(held.offset, held.length);
}

std::size_t AssetNameIndex::slotsFor(std::size_t names) {
    // Doubles from 16 until the names fill at most 3/4: 12 names fit 16 slots (48 < 48 fails), 13
    // need 32 (48 < 52 holds).
    std::size_t size = 16;
    while (size * 3 < names * 4) size *= 2;
    return size;
}

void AssetNameIndex::reserve(std::size_t count) {
    _names.reserve(count);
    if (slotsFor(count) > _slots.size()) rebuild(slotsFor(count));
}

bool AssetNameIndex::insert(std::string_view name, std::size_t position) {
    if (find(name) != NONE) return false;
    // Growing comes before the name is stored, since `rebuild` places each stored name and this
    // one would otherwise get two slots.
    if (slotsFor(_names.size() + 1) > _slots.size()) rebuild(slotsFor(_names.size() + 1));
    // The offset is the text's length before the append below.
    _names.push_back(
        Name{static_cast<std::uint32_t>(_text.size()), static_cast<std::uint32_t>(name.size()), position});
    _text.append(name);
    const std::uint32_t hash = hashOf(name);
    const std::size_t mask = _slots.size() - 1;
    std::size_t i = hash & mask;
    while (_slots[i].name != 0) i = (i + 1) & mask;
    _slots[i] = Slot{static_cast<std::uint32_t>(_names.size()), hash};
    return true;
}

std::size_t AssetNameIndex::find(std::string_view name) const {
    // With no table yet, the mask below would wrap round and the first probe would read outside
    // the vector.
    if (_slots.empty()) return NONE;
    const std::uint32_t hash = hashOf(name);
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = hash & mask; _slots[i].name != 0; i = (i + 1) & mask)
        if (_slots[i].hash == hash && textOf(_slots[i].name) == name)
            return _names[_slots[i].name - 1].position;
    return NONE;
}

void AssetNameIndex::clear() {
    _text.clear();
    _names.clear();
    _slots.clear();
}

// `slots` must be a power of two for the mask to work, and above the number of names for the
// probing to end.
void AssetNameIndex::rebuild(std::size_t slots) {
    _slots.assign(slots, Slot{0, 0});
    const std::size_t mask = slots - 1;
    for (std::uint32_t name = 1; name <= _names.size(); ++name) {
        const std::uint32_t hash = hashOf(textOf(name));
        std::size_t i = hash & mask;
        while (_slots[i].name != 0) i = (i + 1) & mask;
        _slots[i] = Slot{name, hash};
    }
}

}  // namespace game
