#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class PlayRoomItemInfo;
class PlayRoomItemType;

// The items that take part in a play, in the order they were placed. Every list is a
// new list.
class IRoomItemsContainer {
public:
    using Items = std::vector<std::shared_ptr<PlayRoomItemInfo>>;

    virtual ~IRoomItemsContainer() = default;
    // Places the item under a container key; an unknown key is skipped, a key placed
    // already fails with "duplicate room item <key>".
    virtual void addItem(const std::string& key) = 0;
    // Places the item; placing it again does nothing.
    virtual void addItemInfo(const std::shared_ptr<PlayRoomItemInfo>& item) = 0;
    // Places the item in the place of its placed siblings numbered 01 to 04.
    virtual void changeItemInfo(const std::shared_ptr<PlayRoomItemInfo>& item) = 0;
    virtual void destroy() = 0;
    virtual Items getItems(const PlayRoomItemType& type) const = 0;
    // Placed, visible and on the search list.
    virtual Items availableItems() const = 0;
    virtual Items visibleItems() const = 0;
    virtual Items items() const = 0;
    // Every scanned item, placed or not.
    virtual Items allItems() const = 0;
};

}  // namespace game
