#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/model/collections/AbstractCollection.h"
#include "platform/core/Liveness.h"

namespace game {

class IPlayRoomInfo;
class IPlayRoomItemInfo;
class Suspended;

// The names a played room's bottom panel shows: the items the room's controller has put
// in the stack, at most four at a time in the order they came. An item that enters while
// four are shown waits, oldest first; a found item's place goes to the next one, and a
// found item whose entry is still animating (its suspension trigger is active) leaves
// the list only when the animation ends.
class PlayRoomInfoCollection : public AbstractCollection {
public:
    static constexpr int MAX_SHOWN = 4;

    // Listens to every item of the room and shows those already in the stack, in the
    // order of the room's items. Fails with an Error when `room` is null.
    explicit PlayRoomInfoCollection(std::shared_ptr<IPlayRoomInfo> room);

    std::vector<platform::controls::ListItem> availableItems() const override {
        return collection()->items();
    }
    // The room's items, each a shared IPlayRoomItemInfo.
    std::vector<platform::controls::ListItem> items() const override;
    // Stops listening and hides every item; an entry that animates or is held leaves
    // when that ends.
    void remove() override;

    // While the handle is held, hiding the item is put off; its release applies the
    // item's stack state as it is then.
    std::shared_ptr<Suspended> suspendItem(const std::shared_ptr<IPlayRoomItemInfo>& item);
    bool isItemLock(const IPlayRoomItemInfo& item) const { return _held.count(&item) > 0; }

    // The display index the last removal left empty, -1 when a new entry has taken it.
    int lastRemovedIndex() const { return _freedSlot; }
    void resetRemoving() { _freedSlot = -1; }

private:
    using Item = std::shared_ptr<IPlayRoomItemInfo>;

    void onItemPropertyChanged(INotifyPropertyChanged& item, const std::string& property,
                               const platform::core::Value& value) override;
    void applyStackState(const Item& item);
    void show(const Item& item);
    void hide(const Item& item);
    void removeShown(const IPlayRoomItemInfo* item);
    void suspensionEnded(const Item& item);
    void release(const std::weak_ptr<IPlayRoomItemInfo>& item, const IPlayRoomItemInfo* key);
    int shownIndexOf(const IPlayRoomItemInfo* item) const;

    std::shared_ptr<IPlayRoomInfo> _room;
    std::vector<Item> _items;
    std::unordered_map<const INotifyPropertyChanged*, Item> _byChanges;
    std::deque<Item> _waiting;
    int _freedSlot = -1;
    // How many handles hold each item.
    std::unordered_map<const IPlayRoomItemInfo*, int> _held;
    // Removals waiting for the end of the item's suspension.
    std::unordered_map<const IPlayRoomItemInfo*, platform::mvc::ScopedConnection> _pendingRemovals;
    bool _detached = false;
    platform::core::Liveness _liveness;
};

}  // namespace game
