/*
 * Keeps a short display list in step with the "inStack" property of a room's items. A property
 * change, a released hold or the end of an animation each leads to show or hide, which edit the
 * list or the waiting queue. An item sits in the list or in the queue, not in both. Removal hands
 * the emptied index to the first waiting item, so the other entries keep their places.
 */
#include "game/model/inventory/PlayRoomInfoCollection.h"

#include <algorithm>

#include "game/model/room/IPlayRoomInfo.h"
#include "game/model/room/IPlayRoomItemInfo.h"
#include "game/utils/trigger/SuspendedTrigger.h"
#include "game/utils/trigger/SuspendedWithCallback.h"
#include "platform/core/Error.h"

namespace game {

namespace {

// Runs in the initializer list, so a null room throws before allItems is called on it; this relies
// on _room being declared ahead of _items.
std::shared_ptr<IPlayRoomInfo> checked(std::shared_ptr<IPlayRoomInfo> room) {
    if (!room) throw platform::core::Error("PlayRoomInfoCollection: no room");
    return room;
}

}  // namespace

PlayRoomInfoCollection::PlayRoomInfoCollection(std::shared_ptr<IPlayRoomInfo> room)
    : _room(checked(std::move(room))), _items(_room->allItems()) {
    // Nulls go first because the loop below dereferences every entry.
    _items.erase(std::remove(_items.begin(), _items.end(), nullptr), _items.end());
    for (const Item& item : _items) {
        _byChanges[item.get()] = item;
        subscribe(*item);
        applyStackState(item);
    }
}

std::vector<platform::controls::ListItem> PlayRoomInfoCollection::items() const {
    std::vector<platform::controls::ListItem> all;
    for (const Item& item : _room->allItems()) all.emplace_back(item);
    return all;
}

// The waiting items go first, so that no entry is shown only to leave again.
void PlayRoomInfoCollection::remove() {
    _detached = true;
    _waiting.clear();
    for (const Item& item : _items) {
        unsubscribe(*item);
        hide(item);
    }
}

std::shared_ptr<Suspended> PlayRoomInfoCollection::suspendItem(
    const std::shared_ptr<IPlayRoomItemInfo>& item) {
    if (!item) throw platform::core::Error("PlayRoomInfoCollection: no item to hold");
    const IPlayRoomItemInfo* key = item.get();
    // Holds are counted per item, so with two handles out the first release still leaves the item
    // locked and the second unlocks it.
    ++_held[key];
    return std::make_shared<SuspendedWithCallback>(
        _liveness.guard([this, weak = std::weak_ptr<IPlayRoomItemInfo>(item), key] { release(weak, key); }));
}

void PlayRoomInfoCollection::release(const std::weak_ptr<IPlayRoomItemInfo>& item,
                                     const IPlayRoomItemInfo* key) {
    const auto held = _held.find(key);
    if (held != _held.end() && --held->second <= 0) _held.erase(held);
    // The count is lowered before this, so a hide that the hold put off can now go through.
    if (const Item alive = item.lock()) applyStackState(alive);
}

void PlayRoomInfoCollection::onItemPropertyChanged(INotifyPropertyChanged& item, const std::string& property,
                                                   const platform::core::Value&) {
    if (property != "inStack") return;
    const auto found = _byChanges.find(&item);
    if (found != _byChanges.end()) applyStackState(found->second);
}

void PlayRoomInfoCollection::applyStackState(const Item& item) {
    if (!_detached && item->inStack())
        show(item);
    else
        hide(item);
}

int PlayRoomInfoCollection::shownIndexOf(const IPlayRoomItemInfo* item) const {
    const auto& shown = collection()->items();
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].get() == item) return static_cast<int>(i);
    return -1;
}

void PlayRoomInfoCollection::show(const Item& item) {
    if (shownIndexOf(item.get()) >= 0 || std::find(_waiting.begin(), _waiting.end(), item) != _waiting.end())
        return;
    const int length = collection()->length();
    if (length >= MAX_SHOWN) {
        _waiting.push_back(item);
        return;
    }
    // With entries at 0 to 3, removing index 1 while none waits leaves length 3 and a freed slot
    // of 1, so the next item is inserted at 1. Without a freed slot it goes to the end.
    const int index = _freedSlot >= 0 ? std::min(_freedSlot, length) : length;
    _freedSlot = -1;
    itemAdded(item, index);
}

void PlayRoomInfoCollection::hide(const Item& item) {
    if (isItemLock(*item)) return;
    if (const auto waiting = std::find(_waiting.begin(), _waiting.end(), item); waiting != _waiting.end()) {
        _waiting.erase(waiting);
        return;
    }
    if (shownIndexOf(item.get()) < 0) return;
    SuspendedTrigger& trigger = item->suspendTrigger();
    if (!trigger.triggerValue()) {
        removeShown(item.get());
        return;
    }
    auto& pending = _pendingRemovals[item.get()];
    // One connection per item is enough: a second hide during the same animation keeps the first.
    if (pending.connected()) return;
    pending = trigger.triggerSignal().add([this, weak = std::weak_ptr<IPlayRoomItemInfo>(item)](ITrigger*) {
        if (const Item alive = weak.lock()) suspensionEnded(alive);
    });
}

// An entry that came back to the stack while it animated stays.
void PlayRoomInfoCollection::suspensionEnded(const Item& item) {
    if (item->suspendTrigger().triggerValue()) return;
    _pendingRemovals.erase(item.get());
    if (!_detached && item->inStack()) return;
    removeShown(item.get());
}

void PlayRoomInfoCollection::removeShown(const IPlayRoomItemInfo* item) {
    const int index = shownIndexOf(item);
    if (index < 0) return;
    itemRemoved(index);
    _freedSlot = index;
    // With A, B, C, D shown and E waiting, removing B gives A, E, C, D. The freed slot stays set
    // only when nothing was waiting.
    if (_waiting.empty()) return;
    const Item next = _waiting.front();
    _waiting.pop_front();
    itemAdded(next, index);
    _freedSlot = -1;
}

}  // namespace game
