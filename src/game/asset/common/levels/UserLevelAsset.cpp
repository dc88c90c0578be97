#include "game/asset/common/levels/UserLevelAsset.h"

#include "game/asset/common/AssetValues.h"

namespace game {

UserLevelAsset::UserLevelAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                               const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _experience(getFirstInt("experience")),
      _softMoney(getFirstInt("softMoney", 0)),
      // A row without "hardMoney" pays 1; one that says 0 pays nothing (the record reader
      // alone would take a written 0 for the default).
      _hardMoney(this->source().isObject() && !this->source().get("hardMoney").isNullish()
                     ? getFirstInt("hardMoney", 0)
                     : 1),
      _rewardIdList(AssetValues::texts(getPropertyList("rewardID"))) {}

}  // namespace game
