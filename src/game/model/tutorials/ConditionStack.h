#pragma once

#include <memory>

#include "game/model/tutorials/ConditionBase.h"
#include "platform/mvc/Signal.h"

namespace game {

class ConditionStackAsset;
class IPlayRoomItemInfo;
class NtfConditionUpdate;
class NtfPlayRoomItemFound;
class NtfPlayRoomReady;
class NtfRoomItemNameFilter;
class NtfTutorZoomed;
class OpenedRoom;
class PlayRoomInfo;

// The condition of a room search, or of a zoom lesson. A search counts the found items
// (any item counts) down from the number of highlighted ids and points at the item at
// "index" of the room's items still to find; with no ids it completes at the next
// room-ready or found item. A zoom lesson ("tutor_zoom", "tutor_zoom_min") completes
// when the room is zoomed the taught way, and on nothing else.
class ConditionStack final : public ConditionBase, public std::enable_shared_from_this<ConditionStack> {
public:
    ConditionStack(std::shared_ptr<ConditionStackAsset> condition, std::shared_ptr<HighliteAsset> highlight);

    void inject(platform::mvc::Injector& in) override;

    int count() const { return _count; }
    // The item pointed at; none before the room is ready or when "index" has no item.
    const std::shared_ptr<IPlayRoomItemInfo>& target() const { return _target; }

private:
    void stopListening() override;
    void onRoomReady(const std::shared_ptr<PlayRoomInfo>& room);
    void onItemFound();
    void onZoomed(int direction);
    // Takes the item at "index" of the room's items still to find as the target.
    void takeTarget();

    int _index;
    int _count;
    std::shared_ptr<PlayRoomInfo> _room;
    std::shared_ptr<IPlayRoomItemInfo> _target;
    std::shared_ptr<NtfConditionUpdate> _ntfUpdate;
    std::shared_ptr<NtfRoomItemNameFilter> _ntfNameFilter;
    platform::mvc::ScopedConnection _roomReady;
    platform::mvc::ScopedConnection _itemFound;
    platform::mvc::ScopedConnection _zoomed;
};

}  // namespace game
