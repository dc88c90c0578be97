/*
 * Walks the room's display children once, turning item clips into PlayRoomItemInfo records and
 * pulling disabled ones off the picture. The list and the key map share the same objects, so
 * getItemByName returns an item that items() also lists.
 */
#include "game/model/room/placement/RoomClipContainerData.h"

#include <algorithm>

#include "game/model/room/PlayRoomItemType.h"
#include "game/model/room/item/DisplayItemMatch.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/item/PlayRoomItemInfoClipData.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

RoomClipContainerData::RoomClipContainerData(platform::display::DisplayObjectContainer& container,
                                             std::string roomId,
                                             const std::vector<std::string>& disabledItems)
    : _roomId(std::move(roomId)) {
    int index = 0;
    // The child count is read again on every pass because removals shrink it.
    while (index < container.numChildren()) {
        const DisplayItemMatch match(*container.getChildAt(index));
        if (!match.matched() || match.itemType().notItem()) {
            ++index;
            continue;
        }
        // match.shortName() has no room prefix, so disabled entries are written like
        // "old_book_02".
        if (std::find(disabledItems.begin(), disabledItems.end(), match.shortName()) != disabledItems.end()) {
            // The next child moves into this place.
            container.removeChildAt(index);
            continue;
        }
        auto item = std::make_shared<PlayRoomItemInfo>(PlayRoomItemInfoClipData(match), _roomId);
        _items.push_back(item);
        // This short name does carry the room: "cafe:old_book_02" for room "cafe".
        _byKey[item->shortName()] = item;
        ++index;
    }
}

std::shared_ptr<PlayRoomItemInfo> RoomClipContainerData::getItemByName(const std::string& key) const {
    const auto it = _byKey.find(key);
    return it == _byKey.end() ? nullptr : it->second;
}

}  // namespace game
