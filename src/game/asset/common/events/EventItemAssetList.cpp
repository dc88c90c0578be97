/*
 * Collects the `eventItem` records of a game event and filters them by room.
 */
#include "game/asset/common/events/EventItemAssetList.h"

namespace game {

EventItemAssetList::EventItemAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "eventItem", kind<EventItemAsset>()) {}

std::vector<std::shared_ptr<EventItemAsset>> EventItemAssetList::getAllItemsByRoom(
    const std::string& room) const {
    std::vector<std::shared_ptr<EventItemAsset>> items;
    for (const auto& record : list()) {
        // A record of another kind casts to null and is skipped, so the result never holds a null;
        // with no match it is empty.
        auto item = std::dynamic_pointer_cast<EventItemAsset>(record);
        if (item && item->dropsIn(room)) items.push_back(std::move(item));
    }
    return items;
}

}  // namespace game
