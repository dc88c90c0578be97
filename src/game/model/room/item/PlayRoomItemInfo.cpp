/*
 * Builds an item's names from its source data and keeps its two flags, visible and on the search
 * list, consistent. Changes go out through the property signal, and also through shared
 * notifications once inject has supplied them.
 */
#include "game/model/room/item/PlayRoomItemInfo.h"

#include "game/model/room/IPlayRoomItemInfoData.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomItemVisibleChanged.h"

namespace game {

// With room "cafe", name "old_book" and id "02", _name is "cafe:old_book" and _shortName
// "cafe:old_book_02". _shortName reads _name and _id, so it must stay declared after them.
PlayRoomItemInfo::PlayRoomItemInfo(const IPlayRoomItemInfoData& data, const std::string& roomId)
    : _clipName(data.clipName()),
      _type(&data.type()),
      _roomId(roomId),
      _dataName(data.name()),
      _name(roomId.empty() ? data.name() : roomId + ":" + data.name()),
      _id(data.id()),
      _shortName(_name + "_" + _id) {}

void PlayRoomItemInfo::inject(platform::mvc::Injector& in) {
    in.fill(_ntfVisibleChanged, _ntfInStackChanged);
    if (!in.hasMapping<LocalizationController>()) return;
    const auto texts = in.getInstance<LocalizationController>();
    _textTitle = texts->getTextItem("room_items/" + _roomId + "/" + _dataName);
}

void PlayRoomItemInfo::setVisible(bool value) {
    _visible = value;
    // Runs after _visible is stored, so a listener that tries to put the item back on the list
    // during this call gets false.
    if (!value) setInStack(false);
    _propertyChanged.dispatch(this, "visible", platform::core::Value(value));
    if (_ntfVisibleChanged) _ntfVisibleChanged->dispatch(shared_from_this());
}

void PlayRoomItemInfo::setInStack(bool value) {
    if (!_visible) value = false;
    if (value == _inStack) return;
    _inStack = value;
    _propertyChanged.dispatch(this, "inStack", platform::core::Value(value));
    if (_ntfInStackChanged) _ntfInStackChanged->dispatch(shared_from_this());
}

}  // namespace game
