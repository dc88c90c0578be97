#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetListNameWithChance.h"
#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/room/RoomGameModAsset.h"

namespace game {

// How a room plays at one skill level; the n-th entry of a list is skill level n.
class RoomSkillLevelAsset : public AssetItem {
public:
    RoomSkillLevelAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                        const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    int32_t softMoneyReward() const { return _softMoneyReward; }
    int32_t skillPoints() const { return _skillPoints; }
    int32_t skillPointsMax() const { return _skillPointsMax; }
    int32_t easyCount() const { return _easyCount; }
    int32_t mediumCount() const { return _mediumCount; }
    int32_t hardCount() const { return _hardCount; }
    int32_t numItemsForSearch() const { return _easyCount + _mediumCount + _hardCount; }
    int32_t userExperience() const { return _userExperience; }
    int32_t enterCost() const { return _enterCost; }
    // 0: the room needs no key.
    int32_t keysCount() const { return _keysCount; }
    // The visit's clock at the start, in seconds.
    int32_t addTime() const { return _addTime; }
    const std::shared_ptr<RoomGameModAssetList>& gameMode() const { return _gameMode; }
    const std::shared_ptr<AssetListNameWithChance>& activeAnomaly() const { return _activeAnomaly; }
    // Percent chance that a visit has an anomaly.
    int32_t anomalyChance() const { return _anomalyChance; }
    const std::vector<std::string>& disabledItems() const { return _disabledItems; }
    const std::shared_ptr<DropAssetList>& dropItem() const { return _dropItem; }
    int32_t rewardEnergy() const { return _rewardEnergy; }

private:
    int32_t _softMoneyReward;
    int32_t _skillPoints;
    int32_t _skillPointsMax;
    int32_t _easyCount;
    int32_t _mediumCount;
    int32_t _hardCount;
    int32_t _userExperience;
    int32_t _enterCost;
    int32_t _keysCount;
    int32_t _addTime;
    std::shared_ptr<RoomGameModAssetList> _gameMode;
    std::shared_ptr<AssetListNameWithChance> _activeAnomaly;
    int32_t _anomalyChance;
    std::vector<std::string> _disabledItems;
    std::shared_ptr<DropAssetList> _dropItem;
    int32_t _rewardEnergy;
};

// Skill levels under `roomSkillLevel`, found by position.
class RoomSkillLevelAssetList : public AssetStorage {
public:
    RoomSkillLevelAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
        : AssetStorage(env, source, "roomSkillLevel", kind<RoomSkillLevelAsset>()) {}

    // The record at position level - 1, whatever its name; none outside the list.
    std::shared_ptr<RoomSkillLevelAsset> getSkillLevel(int32_t level) const {
        if (level < 1) return nullptr;
        return std::dynamic_pointer_cast<RoomSkillLevelAsset>(getAt(static_cast<size_t>(level) - 1));
    }
};

}  // namespace game
