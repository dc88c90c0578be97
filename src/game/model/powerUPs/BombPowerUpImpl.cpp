/*
 * Spreads one use of the bomb over several timed clicks. Registration reads the power and interval
 * from the record and bounds them; each use then starts its own repeating timer, whose ticks pick
 * a pair from the room's available items and announce clicks on them. The set of timer handles
 * lets all pending clicks be cancelled together.
 */
#include "game/model/powerUPs/BombPowerUpImpl.h"

#include <algorithm>
#include <memory>

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfHexagonItemMach.h"
#include "game/notify/NtfMinigamePairItemMach.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "platform/core/Log.h"
#include "platform/runtime/EventLoop.h"

namespace game {

BombPowerUpImpl::~BombPowerUpImpl() {
    cancelTicks();
}

void BombPowerUpImpl::inject(platform::mvc::Injector& in) {
    ItemPowerUpImpl::inject(in);
    in.fill(_openedRoom, _loop, _ntfPairMatch, _ntfHexagonMatch, _ntfItemClicked);
    // The mini-games' contexts may not clear room effects.
    if (in.hasMapping<NtfClearRoomEffects>()) {
        in.fill(_ntfClearRoomEffects);
        _onClearRoomEffects = _ntfClearRoomEffects->add([this] { cancelTicks(); });
    }
}

// Safe to repeat, and before injection too, when there is no loop and the set is empty.
void BombPowerUpImpl::cancelTicks() {
    if (_loop)
        for (const auto timer : _timers) _loop->cancel(timer);
    _timers.clear();
}

void BombPowerUpImpl::register_() {
    ItemPowerUpImpl::register_();
    const auto bomb = std::dynamic_pointer_cast<BombPowerUpAsset>(asset());
    // A record of another type counts as power 0, so it warns and clicks once.
    const int32_t power = bomb ? bomb->power() : 0;
    if (power < 1)
        platform::core::Log::warning("power-up: the bomb's power " + std::to_string(power) +
                                     " is no number of clicks; it clicks once");
    // A power of 0 becomes 1 and 9 becomes 4; only the low case is logged.
    _power = std::clamp(power, 1, MAX_POWER);
    const double interval = bomb ? bomb->interval() : 0;
    // Written so that a NaN interval also fails the comparison and becomes 1.
    _interval = interval >= 1 ? interval : 1;
}

void BombPowerUpImpl::execute() {
    // The slot's pulse is left as it is.
    auto remaining = std::make_shared<int32_t>(_power);
    // The callback needs the timer's handle, which exists only once setInterval returns, so it
    // shares this box that is filled afterwards. At the last tick it takes the handle out of the
    // set, since the timer ends by itself after its repeats.
    auto handle = std::make_shared<uint64_t>(0);
    *handle = _loop->setInterval(_life.guard([this, remaining, handle] {
        tick();
        if (--*remaining == 0) _timers.erase(*handle);
    }),
                                 _interval, _power);
    _timers.insert(*handle);
    ++_openedRoom->bombUseCount;
}

void BombPowerUpImpl::tick() {
    _ntfPairMatch->dispatch("");
    _ntfHexagonMatch->dispatch();
    const auto& info = _openedRoom->info();
    const auto searched = info ? info->availableItems() : PlayRoomInfo::Items{};
    // The mini-game matches above go out even when the room has no items to click.
    if (searched.empty()) return;
    const auto& first = searched.front();
    const auto twin = std::find_if(searched.begin(), searched.end(), [&](const auto& other) {
        return other->name() == first->name() && other->id() != first->id();
    });
    // The twin is picked before the first click is announced, as that click may change the room's
    // items. With a lamp (id 1), a cup and a lamp (id 5), ids 1 and 5 are clicked; a lone item is
    // clicked by itself.
    const auto second = twin == searched.end() ? nullptr : *twin;
    _ntfItemClicked->dispatch(first);
    ntfAnimatePowerUp().dispatch("laser", false);
    if (second) _ntfItemClicked->dispatch(second);
}

}  // namespace game
