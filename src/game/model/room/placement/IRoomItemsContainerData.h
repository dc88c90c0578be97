#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class PlayRoomItemInfo;

// The items scanned from a room picture.
class IRoomItemsContainerData {
public:
    virtual ~IRoomItemsContainerData() = default;
    virtual const std::vector<std::shared_ptr<PlayRoomItemInfo>>& items() const = 0;
    // The item under a container key (room id, ":", name, "_", number), or none.
    virtual std::shared_ptr<PlayRoomItemInfo> getItemByName(const std::string& key) const = 0;
};

}  // namespace game
