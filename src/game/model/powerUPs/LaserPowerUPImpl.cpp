/*
 * Turns one use into match notifications for the mini-games and, on the room screen, into markers
 * over a searched item and its twin. A use fills the list of marked items and raises the active
 * trigger; the item-found notification later empties that list and lowers the trigger again. The
 * object must be owned by a shared_ptr, since each mark dispatches a pointer to it.
 */
#include "game/model/powerUPs/LaserPowerUPImpl.h"

#include <algorithm>

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/model/powerUPs/ILaserMarkerLayer.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/notify/NtfHexagonItemMach.h"
#include "game/notify/NtfLaserPowerUpActivated.h"
#include "game/notify/NtfMinigamePairItemMach.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomPowerupActivated.h"
#include "game/utils/trigger/Trigger.h"

namespace game {

LaserPowerUPImpl::~LaserPowerUPImpl() = default;

void LaserPowerUPImpl::inject(platform::mvc::Injector& in) {
    ItemPowerUpImpl::inject(in);
    in.fill(_openedRoom, _ntfPairMatch, _ntfHexagonMatch, _ntfLaserActivated, _ntfPowerupActivated,
            _ntfItemFound);
    // The layer is optional: without a mapping it stays null and a use takes the same path as off
    // the room screen.
    if (in.hasMapping<ILaserMarkerLayer>()) in.fill(_layer);
}

int32_t LaserPowerUPImpl::minLevel() const {
    return asset()->minLevel();
}

void LaserPowerUPImpl::execute() {
    ItemPowerUpImpl::execute();
    // Read before the two match notifications, so nothing their listeners do changes which path
    // this use takes.
    const bool onRoomScreen = _layer && _layer->onRoomScreen();
    _ntfPairMatch->dispatch("");
    _ntfHexagonMatch->dispatch();
    if (!onRoomScreen) return;
    const auto& info = _openedRoom->info();
    const auto searched = info ? info->availableItems() : PlayRoomInfo::Items{};
    if (searched.empty()) return;
    activeTrigger()->setTriggerValue(true);
    // Connected by the first use that marks something and then kept, so later uses do not make one
    // found item arrive twice.
    if (!_onFound.connected())
        _onFound =
            _ntfItemFound->add([this](const std::shared_ptr<IPlayRoomItemInfo>& item) { onItemFound(item); });
    const auto& first = searched.front();
    // Same name but another id: with cup 1, lamp 2, cup 3 the first is cup 1 and the twin cup 3.
    // Without the id test the first item would match itself.
    const auto twin = std::find_if(searched.begin(), searched.end(), [&](const auto& other) {
        return other->name() == first->name() && other->id() != first->id();
    });
    mark(first);
    if (twin != searched.end()) mark(*twin);
    ++_openedRoom->laserUseCount;
}

void LaserPowerUPImpl::mark(const std::shared_ptr<PlayRoomItemInfo>& item) {
    _ntfLaserActivated->dispatch(item);
    _ntfPowerupActivated->dispatch(std::static_pointer_cast<PowerUP>(shared_from_this()));
    _openedRoom->activeLaser = true;
    _layer->addMarker(item);
    _items.push_back(item);
}

void LaserPowerUPImpl::onItemFound(const std::shared_ptr<IPlayRoomItemInfo>& item) {
    const auto marked = std::find_if(_items.begin(), _items.end(),
                                     [&](const auto& candidate) { return candidate.get() == item.get(); });
    // Finding an item the laser did not mark leaves markers and trigger alone.
    if (marked == _items.end()) return;
    _items.erase(marked);
    // With two items marked, the first find leaves one in the list, so the trigger stays true
    // although all markers go; the second find turns it false.
    activeTrigger()->setTriggerValue(!_items.empty());
    _layer->removeMarkers();
}

}  // namespace game
