/*
 * Picks another item of the same name from the room at random. Hidden items count as well as
 * placed ones, but those already in the stack are left out, and so is the item itself, recognised
 * by its id.
 */
#include "game/model/room/roomMode/RoomItemVariants.h"

#include <vector>

#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "platform/core/Random.h"

namespace game {

std::shared_ptr<PlayRoomItemInfo> RoomItemVariants::chooseOther(const PlayRoomInfo& room,
                                                                const PlayRoomItemInfo& item,
                                                                platform::core::Random& random) {
    std::vector<std::shared_ptr<PlayRoomItemInfo>> candidates;
    for (const auto& other : room.allItems()) {
        auto variant = std::dynamic_pointer_cast<PlayRoomItemInfo>(other);
        if (variant && variant->name() == item.name() && variant->id() != item.id() && !variant->inStack())
            candidates.push_back(std::move(variant));
    }
    if (candidates.empty()) return nullptr;
    // A lone candidate is returned without drawing a random number.
    if (candidates.size() == 1) return candidates.front();
    return candidates[static_cast<size_t>(random.range(0, static_cast<int64_t>(candidates.size()) - 1))];
}

}  // namespace game
