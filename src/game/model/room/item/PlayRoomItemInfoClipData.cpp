/*
 * Copies a matched clip name's parts into item data, and gives the placeholder its type.
 */
#include "game/model/room/item/PlayRoomItemInfoClipData.h"

#include "platform/core/Error.h"

namespace game {

PlayRoomItemInfoClipData::PlayRoomItemInfoClipData(const DisplayItemMatch& match) {
    // Tested first because itemType() dereferences a pointer that is null for an unmatched name.
    if (!match.matched())
        throw platform::core::Error("PlayRoomItemInfoClipData: " + match.clipName() + " is no item");
    _clipName = match.clipName();
    _type = &match.itemType();
    _name = match.itemName();
    _id = match.itemId();
}

const PlayRoomItemType& PlayRoomItemInfoFakeData::type() const {
    return PlayRoomItemType::ITEM;
}

}  // namespace game
