#pragma once

#include <memory>
#include <vector>

namespace game {

class IPlayRoomItemInfo;

// The room being played, as the list of items to find sees it.
class IPlayRoomInfo {
public:
    virtual ~IPlayRoomInfo() = default;
    // Every item of the room's picture, placed or not, in the order of the room's picture.
    virtual std::vector<std::shared_ptr<IPlayRoomItemInfo>> allItems() const = 0;
};

}  // namespace game
