#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/events/EventRewardConditionAsset.h"

namespace game {

// The reward thresholds of a game event ("rewardCondition" inside `rewardConditions`).
class EventRewardAssetList : public AssetStorage {
public:
    static inline const std::string HALF = "half";
    static inline const std::string FULL = "full";

    EventRewardAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    // None when the event has no such threshold.
    std::shared_ptr<EventRewardConditionAsset> half() const { return getAs<EventRewardConditionAsset>(HALF); }
    std::shared_ptr<EventRewardConditionAsset> full() const { return getAs<EventRewardConditionAsset>(FULL); }
    // The threshold whose reward a final score earns: the full one when the score
    // reaches it, else the half one when it reaches that, else none. A threshold the
    // event lacks gives nothing.
    std::shared_ptr<EventRewardConditionAsset> rewardFor(int64_t score) const;
};

}  // namespace game
