#include "game/command/collections/TryCompleteCollection.h"

#include <algorithm>
#include <array>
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

const std::array<std::string, 4> POWER_UPS{"laser", "bomb", "flashLight", "overTime"};

}  // namespace

void TryCompleteCollection::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_collections, _items, _soft, _audio, _buy, _completed);
}

void TryCompleteCollection::execute(const std::shared_ptr<CollectionAsset>& collection) {
    if (!collection) return;
    for (const std::string& item : collection->items())
        if (_items->getItemCount(item) <= 0) return;
    if (activatorsShort(*collection)) return;
    payOut(*collection);
    _completed->dispatch(collection->id().value_or(""));
}

bool TryCompleteCollection::activatorsShort(const CollectionAsset& collection) {
    std::vector<std::shared_ptr<InventoryItemIml>> purchase;
    bool unknown = false;
    for (const auto& activator : collection.activators()) {
        const std::string id = activator->id().value_or("");
        const int32_t missing = activator->count() - _items->getItemCount(id);
        if (missing <= 0) continue;
        const auto asset = _items->getItemAsset(id);
        if (!asset) {
            platform::core::Log::error("collection " + collection.id().value_or("") + ": the activator " +
                                       id + " has no configuration; the collection is not handed in");
            unknown = true;
            continue;
        }
        const auto item = std::make_shared<InventoryItemIml>(asset);
        _injector->injectInto(item);
        item->register_();
        purchase.insert(purchase.end(), static_cast<size_t>(missing), item);
    }
    if (purchase.empty()) return unknown;
    _buy->dispatch(purchase, true, nullptr, platform::core::Value::null());
    return true;
}

void TryCompleteCollection::payOut(const CollectionAsset& collection) {
    const std::string id = collection.id().value_or("");
    platform::core::Value args = platform::core::Value::object();
    args.set("collection_id", id);
    const Statistics::Case collected(StatisticsEvent(StatisticsEventType::COLLECTION_COLLECTED, args));
    _collections->collectCollection(id);
    for (const std::string& item : collection.items()) _items->removeItem(item, 1);
    for (const auto& activator : collection.activators())
        _items->removeItem(activator->id().value_or(""), activator->count());
    _audio->startPlayEffect(SOUND);
    _soft->appendSoftCurrencyValue(collection.rewardSoftMoney());
    _items->addItem(id, 1, true);
    for (const auto& reward : collection.reward()) {
        const std::string item = reward->id().value_or("");
        _items->addItem(item, reward->count(), true);
        if (std::find(POWER_UPS.begin(), POWER_UPS.end(), item) == POWER_UPS.end()) continue;
        platform::core::Value power = platform::core::Value::object();
        power.set("item_id", item);
        power.set("contex", "collection");
        power.set("count", reward->count());
        const Statistics::Case statistic(StatisticsEvent(StatisticsEventType::POWERUP_STATISTIC, power));
    }
}

}  // namespace game
