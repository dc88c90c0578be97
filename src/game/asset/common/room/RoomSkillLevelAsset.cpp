/*
 * Reads one skill level of a room into fields and builds its play modes, anomalies and drops from
 * the same record.
 */
#include "game/asset/common/room/RoomSkillLevelAsset.h"

#include "game/asset/common/AssetTextLists.h"

namespace game {

// Item counts left out add nothing to the search total: easyCount 3 and hardCount 2 alone make
// numItemsForSearch 5. env and source are copied into the base because three lists below are built
// from them.
RoomSkillLevelAsset::RoomSkillLevelAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                         const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(env, source, locationPrefix, customArgs),
      _softMoneyReward(getFirstInt("softMoneyReward", 140)),
      _skillPoints(getFirstInt("skillPoints", 10)),
      _skillPointsMax(getFirstInt("skillPointsMax", 30)),
      _easyCount(getFirstInt("easyCount", 0)),
      _mediumCount(getFirstInt("mediumCount", 0)),
      _hardCount(getFirstInt("hardCount", 0)),
      _userExperience(getFirstInt("userExperience")),
      _enterCost(getFirstInt("enterCost")),
      _keysCount(getFirstInt("keysCount", 0)),
      _addTime(getFirstInt("time", 0)),
      _gameMode(std::make_shared<RoomGameModAssetList>(env, source)),
      _activeAnomaly(std::make_shared<AssetListNameWithChance>(env, source, "activeAnomaly")),
      _anomalyChance(getFirstInt("anomalyChance", 40)),
      _dropItem(std::make_shared<DropAssetList>(env, source)),
      _rewardEnergy(getFirstInt("rewardEnergy", 0)) {
    const std::string disabled = getFirst("disabledItems", "").value_or("");
    // Splitting an empty text would give one empty name, so the split is skipped and the list
    // stays truly empty.
    if (!disabled.empty()) _disabledItems = AssetTextLists::splitAtBlanks(disabled);
}

}  // namespace game
