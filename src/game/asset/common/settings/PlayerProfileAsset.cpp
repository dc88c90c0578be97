/*
 * Reads the starting state of a new player's profile, with the start items unpacked from their own
 * subsection.
 */
#include "game/asset/common/settings/PlayerProfileAsset.h"

#include "game/asset/common/DropAssetList.h"

namespace game {

// The recovery time is widened to 64 bits before it is multiplied by 1000, since 3000000 would
// already overflow 32 bits. Currencies left out become -1, which stays distinct from a given 0.
PlayerProfileAsset::PlayerProfileAsset(std::shared_ptr<AssetEnvironment> env, Value section)
    : AssetItem(env, section),
      _health(getFirstInt("health")),
      _healthByLevel(getFirstInt("healthByLevel", 10)),
      _healthPointRecoveryTime(static_cast<int64_t>(getFirstInt("healthPointRecoveryTime")) * 1000),
      _softCurrency(getFirstInt("softCurrency", -1)),
      _hardCurrency(getFirstInt("hardCurrency", -1)),
      _playerRoomOpenType(getFirst("playerRoomOpenType", "").value_or("")),
      _playerRoomOpenValue(getFirst("playerRoomOpenValue", 1).value_or("1")) {
    const DropAssetList start(env, section.get("startItems"));
    for (const auto& record : start.list())
        _startItems.push_back(std::dynamic_pointer_cast<AssetWithCountChanceAndWeight>(record));
}

}  // namespace game
