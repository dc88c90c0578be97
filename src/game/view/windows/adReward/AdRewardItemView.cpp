/*
 * Builds a slot from the ad-reward pack and keeps the item record, which may be null, with its
 * count.
 */
#include "game/view/windows/adReward/AdRewardItemView.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/utils/Links.h"

namespace game {

AdRewardItemView::AdRewardItemView(std::shared_ptr<InventoryItemAsset> item, int32_t count)
    : UIControlView(Links::WINDOWS_AD_REWARD, LIBRARY_ITEM, false, false),
      _item(std::move(item)),
      _count(count) {}

}  // namespace game
