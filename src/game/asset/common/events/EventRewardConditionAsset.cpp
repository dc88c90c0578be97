/*
 * Reads a threshold's score and reward item once, at construction.
 */
#include "game/asset/common/events/EventRewardConditionAsset.h"

namespace game {

// The base takes over `source` first; the lookups then go through the base, not the moved-from
// parameter.
EventRewardConditionAsset::EventRewardConditionAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                                     const Location& locationPrefix,
                                                     const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _condition(getFirstInt("condition")),
      _rewardItem(getFirst("rewardItem")) {}

}  // namespace game
