#pragma once

#include <cstdint>
#include <set>

#include "game/model/powerUPs/ItemPowerUpImpl.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace platform::runtime {
class EventLoop;
}

namespace game {

class NtfClearRoomEffects;
class NtfHexagonItemMach;
class NtfMinigamePairItemMach;
class NtfPlayRoomItemClicked;
class OpenedRoom;

// The bomb: `power` clicks, one every `interval` ms after the use, each on the first
// searched item and its twin (and a match in the mini-games). The clicks run on the
// runtime's timers, so a paused room does not hold them back; uses in a row run side by
// side. The clicks still to come are dropped when the play's effects are cleared (its
// end) and when the bomb goes with its registry.
//
// The record's power is kept within 1 to MAX_POWER and its interval at 1 ms or more: a
// timer told to repeat 0 times would never stop.
class BombPowerUpImpl : public ItemPowerUpImpl {
public:
    static constexpr int32_t MAX_POWER = 4;

    using ItemPowerUpImpl::ItemPowerUpImpl;
    ~BombPowerUpImpl() override;

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void execute() override;

    int32_t power() const { return _power; }
    double interval() const { return _interval; }

private:
    void tick();
    void cancelTicks();

    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<NtfMinigamePairItemMach> _ntfPairMatch;
    std::shared_ptr<NtfHexagonItemMach> _ntfHexagonMatch;
    std::shared_ptr<NtfPlayRoomItemClicked> _ntfItemClicked;
    std::shared_ptr<NtfClearRoomEffects> _ntfClearRoomEffects;
    int32_t _power = 1;
    double _interval = 1;
    std::set<uint64_t> _timers;
    platform::mvc::ScopedConnection _onClearRoomEffects;
    platform::core::Liveness _life;
};

}  // namespace game
