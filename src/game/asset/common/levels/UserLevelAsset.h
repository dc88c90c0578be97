#pragma once

#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"

namespace game {

// One level of the player level table; its name is the level number.
class UserLevelAsset : public AssetItem {
public:
    UserLevelAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                   const Arguments& customArgs = Value());

    // Experience needed to complete the level.
    int32_t experience() const { return _experience; }
    int32_t softMoney() const { return _softMoney; }
    int32_t hardMoney() const { return _hardMoney; }
    // Items given when the level is completed, one of each per entry.
    const std::vector<std::string>& rewardIdList() const { return _rewardIdList; }

private:
    int32_t _experience;
    int32_t _softMoney;
    int32_t _hardMoney;
    std::vector<std::string> _rewardIdList;
};

}  // namespace game
