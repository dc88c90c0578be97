/*
 * Holds the `rewardCondition` records of an event and picks the one a score earns.
 */
#include "game/asset/common/events/EventRewardAssetList.h"

namespace game {

EventRewardAssetList::EventRewardAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(env, source, "rewardCondition", kind<EventRewardConditionAsset>()) {}

std::shared_ptr<EventRewardConditionAsset> EventRewardAssetList::rewardFor(int64_t score) const {
    // Full is tried first: with half at 50 and full at 100, a score of 120 meets both and must
    // return full.
    for (auto threshold : {full(), half()})
        if (threshold && threshold->isMetBy(score)) return threshold;
    return nullptr;
}

}  // namespace game
