/*
 * Keeps the placed items as an ordered list of shared pointers. Keys are resolved through the scan
 * data, new items are injected and appended in addItemInfo, and the query methods filter the list
 * into fresh vectors. An item is recognised by pointer, not by name.
 */
#include "game/model/room/placement/RoomItemsContainer.h"

#include <algorithm>

#include "game/model/room/PlayRoomItemType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/placement/IRoomItemsContainerData.h"
#include "game/model/text/Formatter.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

RoomItemsContainer::RoomItemsContainer(std::shared_ptr<IRoomItemsContainerData> data)
    : _data(std::move(data)) {
    if (!_data) throw platform::core::Error("RoomItemsContainer: no container data");
}

// Has to run before items are placed, since those added earlier are not injected afterwards.
void RoomItemsContainer::inject(platform::mvc::Injector& in) {
    _injector = &in;
}

bool RoomItemsContainer::placed(const std::shared_ptr<PlayRoomItemInfo>& item) const {
    return std::find(_placed.begin(), _placed.end(), item) != _placed.end();
}

void RoomItemsContainer::addItem(const std::string& key) {
    const auto item = _data ? _data->getItemByName(key) : nullptr;
    if (!item) {
        platform::core::trace("RoomItemsContainer: no clip for " + key + "; it is skipped");
        return;
    }
    // Tested here because addItemInfo would quietly ignore the repeat.
    if (placed(item)) throw platform::core::Error(Formatter::format("duplicate room item %s", key));
    addItemInfo(item);
}

void RoomItemsContainer::addItemInfo(const std::shared_ptr<PlayRoomItemInfo>& item) {
    if (!item || placed(item)) return;
    if (_injector) _injector->injectInto(item);
    _placed.push_back(item);
}

void RoomItemsContainer::changeItemInfo(const std::shared_ptr<PlayRoomItemInfo>& item) {
    if (!item || placed(item)) return;
    for (int n = 1; n <= 4; ++n) {
        // For "cafe:old_book" the keys run from "cafe:old_book_01" to "cafe:old_book_04"; a
        // sibling numbered 05 stays placed. For a sibling scanned but not placed, erase does
        // nothing.
        const auto sibling = _data->getItemByName(item->name() + "_0" + std::to_string(n));
        if (sibling && sibling != item) std::erase(_placed, sibling);
    }
    // The item joins at the end of the placed order.
    addItemInfo(item);
}

// Afterwards the lists are empty and addItem skips its key, as there is no scan to look in.
void RoomItemsContainer::destroy() {
    _placed.clear();
    _data.reset();
}

RoomItemsContainer::Items RoomItemsContainer::getItems(const PlayRoomItemType& type) const {
    Items found;
    // Types are compared by address, so both sides must refer to the same type object.
    for (const auto& item : _placed)
        if (&item->type() == &type) found.push_back(item);
    return found;
}

RoomItemsContainer::Items RoomItemsContainer::availableItems() const {
    Items found;
    for (const auto& item : _placed)
        if (item->visible() && item->inStack()) found.push_back(item);
    return found;
}

RoomItemsContainer::Items RoomItemsContainer::visibleItems() const {
    Items found;
    for (const auto& item : _placed)
        if (item->visible()) found.push_back(item);
    return found;
}

RoomItemsContainer::Items RoomItemsContainer::allItems() const {
    return _data ? _data->items() : Items{};
}

}  // namespace game
