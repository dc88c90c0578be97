#include "game/asset/common/levels/UserLevelAsset.h"

#include "game/asset/common/AssetValues.h"

namespace game {

UserLevelAsset::UserLevelAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                               const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _experience(getFirstInt("experience")),
      _softMoney(getFirstInt("softMoney", 0)),
      _hardMoney(getFirstInt("hardMoney", 1)),
      _rewardIdList(AssetValues::texts(getPropertyList("rewardID"))) {}

}  // namespace game
