/*
 * Trades a requested item or currency for random loot. The constructor caches the request's name
 * and amount, while balances are read from the injected services on every call, so inject() must
 * run before anything that touches them. maximum() and clamp() build on have(), and exchange()
 * repeats the affordability check on each pass before it pays and drops.
 */
#include "game/model/snetchen/SnetchenExchange.h"

#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/utils/RandomUtils.h"
#include "game/notify/NtfSnetchenItemPurchased.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"

namespace game {

SnetchenExchange::SnetchenExchange(std::shared_ptr<SnetchenAsset> snetchen) : _snetchen(std::move(snetchen)) {
    const auto request = _snetchen ? _snetchen->interactItem() : nullptr;
    if (!request) return;
    // A request without an id leaves the name empty; have() then reports 0, so a positive price
    // can never be paid.
    _requested = request->id().value_or("");
    _asked = request->count();
}

SnetchenExchange::~SnetchenExchange() = default;

void SnetchenExchange::inject(platform::mvc::Injector& in) {
    in.fill(_items, _soft, _hard, _random, _purchased);
}

std::shared_ptr<InventoryItemAsset> SnetchenExchange::requestedRecord() const {
    return _requested.empty() ? nullptr : _items->getItemAsset(_requested);
}

int32_t SnetchenExchange::have() const {
    if (_requested == SnetchenAsset::SOFT_CURRENCY) return _soft->softCurrencyValue();
    if (_requested == SnetchenAsset::HARD_CURRENCY) return _hard->hardCurrencyValue();
    return _requested.empty() ? 0 : _items->getItemCount(_requested);
}

int32_t SnetchenExchange::maximum() const {
    // Holding 17 with 5 asked gives 3. The guard also keeps a zero price from dividing by zero.
    return _asked > 0 ? have() / _asked : 0;
}

int32_t SnetchenExchange::clamp(int32_t multiplier) const {
    const int32_t most = maximum();
    // The lower bound is applied last and wins: with a maximum of 3, 5 becomes 3, but with a
    // maximum of 0, 4 becomes 0 and then 1. The result can therefore exceed what is affordable.
    if (multiplier > most) multiplier = most;
    return multiplier < 1 ? 1 : multiplier;
}

void SnetchenExchange::exchange(int32_t times) {
    platform::core::Value args = platform::core::Value::object();
    args.set("id", _snetchen && _snetchen->id() ? *_snetchen->id() : std::string());
    const Statistics::Case logged(StatisticsEvent(StatisticsEventType::SNETCHEN_EXCHANGE, args));
    for (int32_t pass = 0; pass < times; ++pass) {
        _purchased->dispatch(_snetchen);
        if (_asked > 0 && have() >= _asked && pay()) drop();
    }
}

// The currency branches report success without looking at the balance, so the caller must have
// compared have() with the price first.
bool SnetchenExchange::pay() {
    if (_requested == SnetchenAsset::HARD_CURRENCY) {
        _hard->spendHardCurrencyValue(_asked);
        return true;
    }
    if (_requested == SnetchenAsset::SOFT_CURRENCY) {
        _soft->spendSoftCurrencyValue(_asked);
        return true;
    }
    return _items->removeItem(_requested, _asked);
}

void SnetchenExchange::drop() {
    // The point is not null here: a positive price, which exchange() demands, is only ever read
    // from an existing point.
    const auto& loot = _snetchen->lootItems();
    if (!loot) return;
    const RandomUtils roller(*_random);
    const auto picks = roller.getDrop(*loot, 0, [this](const RandomUtils::Entry& entry) {
        return !_items->isLocked(entry->id().value_or(""));
    });
    for (const auto& pick : picks)
        if (pick && pick->id()) _items->addItem(*pick->id(), pick->count());
}

}  // namespace game
