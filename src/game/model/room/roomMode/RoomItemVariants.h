#pragma once

#include <memory>

namespace platform::core {
class Random;
}

namespace game {

class PlayRoomInfo;
class PlayRoomItemInfo;

// The room's clip holds several variants of a name: item clips of that name with other
// ids, placed or hidden. The pair and twister modes draw on them.
class RoomItemVariants {
public:
    // One of the item's other variants that is not on the search list, each with the same
    // chance; none when there is no such variant.
    static std::shared_ptr<PlayRoomItemInfo> chooseOther(const PlayRoomInfo& room,
                                                         const PlayRoomItemInfo& item,
                                                         platform::core::Random& random);
};

}  // namespace game
