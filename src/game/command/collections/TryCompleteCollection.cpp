/*
 * Checks whether a collection can be handed in and, if so, swaps its units for the reward. The
 * needed units are counted per id once, and both the activator check and the pay-out work from
 * that count. Items are checked before activators, and either check can end the attempt before
 * anything is taken from the inventory. The pay-out records what it has removed so far, which lets
 * it undo a partial removal; completion is announced only after it has returned true.
 */
#include "game/command/collections/TryCompleteCollection.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/asset/common/collections/CollectionAsset.h"
#include "game/model/collections/Collections.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfCollectionCompleted.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// A reward with one of these ids is also reported as a power-up statistic in payOut; the match is
// exact and case-sensitive.
const std::array<std::string, 4> POWER_UPS{"laser", "bomb", "flashLight", "overTime"};

}  // namespace

void TryCompleteCollection::inject(platform::mvc::Injector& in) {
    // Kept as a plain pointer because activatorsShort injects the items it builds, so the injector
    // must still exist whenever execute runs.
    _injector = &in;
    in.fill(_collections, _items, _soft, _audio, _buy, _completed);
}

// The units a hand-in takes of each id: one per listing as an item, plus the activator's
// count, so that an item listed twice, or as item and activator, is taken as often.
TryCompleteCollection::Units TryCompleteCollection::requiredUnits(const CollectionAsset& collection) {
    Units units;
    // The linear search over a vector keeps the order of first listing. Items a, a, b with an
    // activator a of count 2 give a: 4, b: 1.
    const auto add = [&units](const std::string& id, int64_t count) {
        const auto found =
            std::find_if(units.begin(), units.end(), [&](const auto& entry) { return entry.first == id; });
        if (found == units.end())
            units.emplace_back(id, count);
        else
            found->second += count;
    };
    for (const std::string& item : collection.items()) add(item, 1);
    // A negative count is read as 0, so it cannot lower what the listings ask; an entry left at 0
    // is passed over in payOut.
    for (const auto& activator : collection.activators())
        add(activator->id().value_or(""), std::max(0, activator->count()));
    return units;
}

int64_t TryCompleteCollection::unitsOf(const Units& units, const std::string& id) {
    for (const auto& [each, count] : units)
        if (each == id) return count;
    return 0;
}

void TryCompleteCollection::execute(const std::shared_ptr<CollectionAsset>& collection) {
    if (!collection) return;
    const Units units = requiredUnits(*collection);
    // An item is short when fewer are owned than its listings ask (activator units aside).
    for (const std::string& item : collection->items()) {
        // An item listed twice with one owned gives 1 < 2 and stops here, before any purchase is
        // offered.
        const auto listings = std::count(collection->items().begin(), collection->items().end(), item);
        if (_items->getItemCount(item) < listings) return;
    }
    if (activatorsShort(*collection, units)) return;
    if (!payOut(*collection, units)) return;
    _completed->dispatch(collection->id().value_or(""));
}

bool TryCompleteCollection::activatorsShort(const CollectionAsset& collection, const Units& units) {
    std::vector<std::shared_ptr<InventoryItemIml>> purchase;
    std::set<std::string> asked;
    bool unknown = false;
    for (const auto& activator : collection.activators()) {
        const std::string id = activator->id().value_or("");
        // An id named twice is bought for once, for all that the hand-in takes of it.
        if (!asked.insert(id).second) continue;
        // The need includes the listings as an item: listed once, with an activator count of 3 and
        // 2 owned, it gives 4 - 2 = 2 to buy.
        const int64_t missing = unitsOf(units, id) - _items->getItemCount(id);
        if (missing <= 0) continue;
        const auto asset = _items->getItemAsset(id);
        if (!asset) {
            platform::core::Log::error("collection " + collection.id().value_or("") + ": the activator " +
                                       id + " has no configuration; the collection is not handed in");
            // The loop goes on, so other short activators can still reach the purchase flow.
            unknown = true;
            continue;
        }
        const auto item = std::make_shared<InventoryItemIml>(asset);
        _injector->injectInto(item);
        item->register_();
        // One item object is entered once per missing unit, so these entries share its state.
        purchase.insert(purchase.end(), static_cast<size_t>(missing), item);
    }
    // With nothing to buy, an activator without configuration still blocks the hand-in.
    if (purchase.empty()) return unknown;
    _buy->dispatch(purchase, true, nullptr, platform::core::Value::null());
    return true;
}

bool TryCompleteCollection::payOut(const CollectionAsset& collection, const Units& units) {
    const std::string id = collection.id().value_or("");
    platform::core::Value args = platform::core::Value::object();
    args.set("collection_id", id);
    // A named local, so the case spans the removals and the grants up to the return.
    const Statistics::Case collected(StatisticsEvent(StatisticsEventType::COLLECTION_COLLECTED, args));
    // Every unit is taken before anything is paid; a removal that fails gives back what was
    // taken already, and the collection is neither collected nor paid.
    std::vector<std::pair<std::string, int32_t>> taken;
    for (const auto& [item, count] : units) {
        if (count <= 0) continue;
        const auto units32 = static_cast<int32_t>(count);
        if (!_items->removeItem(item, units32)) {
            platform::core::Log::error("collection " + id + ": " + std::to_string(count) + " of " + item +
                                       " could not be taken; the collection is not handed in");
            for (const auto& [back, amount] : taken) _items->addItem(back, amount, true);
            return false;
        }
        taken.emplace_back(item, units32);
    }
    _collections->collectCollection(id);
    _audio->startPlayEffect(SOUND);
    _soft->appendSoftCurrencyValue(collection.rewardSoftMoney());
    // The collection's own id doubles as an inventory item id.
    _items->addItem(id, 1, true);
    for (const auto& reward : collection.reward()) {
        const std::string item = reward->id().value_or("");
        _items->addItem(item, reward->count(), true);
        if (std::find(POWER_UPS.begin(), POWER_UPS.end(), item) == POWER_UPS.end()) continue;
        platform::core::Value power = platform::core::Value::object();
        power.set("item_id", item);
        power.set("contex", "collection");
        power.set("count", reward->count());
        // Opened after addItem has run, so the grant itself falls in the outer case only.
        const Statistics::Case statistic(StatisticsEvent(StatisticsEventType::POWERUP_STATISTIC, power));
    }
    return true;
}

}  // namespace game
