/*
 * Reads one unlock reward: an optional item id and how many pieces to give.
 */
#include "game/asset/common/gameLocations/UnlockRewardItemAsset.h"

namespace game {

UnlockRewardItemAsset::UnlockRewardItemAsset(std::shared_ptr<AssetEnvironment> env, Value source)
    : AssetItem(std::move(env), std::move(source)),
      _itemId(getFirst("itemID")),
      _count(getFirstInt("count")) {}

}  // namespace game
