#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/model/room/placement/IRoomItemsContainerData.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

// The scan of a room's item container: one item per child whose name is an item clip
// (masks and scenery stay where they are), in child order. A child whose short name is
// disabled at the skill level is taken out of the container. Two clips of one key are
// both listed; the later one is found under the key.
class RoomClipContainerData final : public IRoomItemsContainerData {
public:
    RoomClipContainerData(platform::display::DisplayObjectContainer& container, std::string roomId,
                          const std::vector<std::string>& disabledItems);

    const std::string& roomId() const { return _roomId; }
    const std::vector<std::shared_ptr<PlayRoomItemInfo>>& items() const override { return _items; }
    std::shared_ptr<PlayRoomItemInfo> getItemByName(const std::string& key) const override;

private:
    std::string _roomId;
    std::vector<std::shared_ptr<PlayRoomItemInfo>> _items;
    std::unordered_map<std::string, std::shared_ptr<PlayRoomItemInfo>> _byKey;
};

}  // namespace game
