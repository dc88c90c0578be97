#pragma once

#include <cstdint>
#include <vector>

#include "game/model/powerUPs/ItemPowerUpImpl.h"
#include "platform/mvc/Signal.h"

namespace game {

class ILaserMarkerLayer;
class IPlayRoomItemInfo;
class NtfHexagonItemMach;
class NtfLaserPowerUpActivated;
class NtfMinigamePairItemMach;
class NtfPlayRoomItemFound;
class NtfPlayRoomPowerupActivated;
class OpenedRoom;
class PlayRoomItemInfo;

// The laser: marks the first searched item and its twin until one of them is found (and
// makes a match in the mini-games). It is active while an item it marked is not found.
// Off the room screen, or with nothing searched, a use marks and counts nothing.
class LaserPowerUPImpl : public ItemPowerUpImpl {
public:
    using ItemPowerUpImpl::ItemPowerUpImpl;
    ~LaserPowerUPImpl() override;

    void inject(platform::mvc::Injector& in) override;
    void execute() override;

    // The items marked and not yet found.
    const std::vector<std::shared_ptr<PlayRoomItemInfo>>& items() const { return _items; }
    int32_t minLevel() const;

private:
    void mark(const std::shared_ptr<PlayRoomItemInfo>& item);
    void onItemFound(const std::shared_ptr<IPlayRoomItemInfo>& item);

    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<ILaserMarkerLayer> _layer;
    std::shared_ptr<NtfMinigamePairItemMach> _ntfPairMatch;
    std::shared_ptr<NtfHexagonItemMach> _ntfHexagonMatch;
    std::shared_ptr<NtfLaserPowerUpActivated> _ntfLaserActivated;
    std::shared_ptr<NtfPlayRoomPowerupActivated> _ntfPowerupActivated;
    std::shared_ptr<NtfPlayRoomItemFound> _ntfItemFound;
    std::vector<std::shared_ptr<PlayRoomItemInfo>> _items;
    platform::mvc::ScopedConnection _onFound;
};

}  // namespace game
