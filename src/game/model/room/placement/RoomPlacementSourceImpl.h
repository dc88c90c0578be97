#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform::core {
class Random;
}

namespace game {

class IRoomItemsContainerData;

// The scanned items grouped by name without room: each name with its numbers in clip
// order.
class RoomPlacementSourceImpl {
public:
    explicit RoomPlacementSourceImpl(const IRoomItemsContainerData& data);

    // Drops the group of the entry's name (its text before the last "_").
    void removeSameItems(const std::string& entry);
    // For every group left, in name order, its name, "_" and one of its numbers, each as
    // likely.
    std::vector<std::string> getRandomItems(platform::core::Random& random) const;

private:
    std::map<std::string, std::vector<std::string>> _groups;
};

}  // namespace game
