/*
 * Holds a stock of item names with their variants, from which decoys are drawn. Names are removed
 * as picks use them up; getRandomItems then draws one variant per remaining name and leaves the
 * stock unchanged.
 */
#include "game/model/room/placement/RoomPlacementSourceImpl.h"

#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/placement/IRoomItemsContainerData.h"
#include "platform/core/Random.h"

namespace game {

RoomPlacementSourceImpl::RoomPlacementSourceImpl(const IRoomItemsContainerData& data) {
    for (const auto& item : data.items()) _groups[item->dataName()].push_back(item->id());
}

void RoomPlacementSourceImpl::removeSameItems(const std::string& entry) {
    const size_t underscore = entry.rfind('_');
    // "old_book_02" drops old_book with its variants; a name already gone is no error.
    _groups.erase(underscore == std::string::npos ? std::string() : entry.substr(0, underscore));
}

std::vector<std::string> RoomPlacementSourceImpl::getRandomItems(platform::core::Random& random) const {
    std::vector<std::string> entries;
    for (const auto& [name, numbers] : _groups) {
        if (numbers.empty()) continue;
        // Both ends count: three numbers need a draw from 0 to 2.
        const auto pick = random.range(0, static_cast<int64_t>(numbers.size()) - 1);
        entries.push_back(name + "_" + numbers[static_cast<size_t>(pick)]);
    }
    return entries;
}

}  // namespace game
