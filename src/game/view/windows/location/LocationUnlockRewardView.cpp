/*
 * The slot takes its clip from the unlocked window's own pack and holds the item's asset until
 * dispose(), which lets it go before the base class cleans up.
 */
#include "game/view/windows/location/LocationUnlockRewardView.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/view/windows/location/LocationUnlockedView.h"

namespace game {

LocationUnlockRewardView::LocationUnlockRewardView(std::shared_ptr<InventoryItemAsset> asset, int32_t count)
    : UIControlView(LocationUnlockedView::SOURCE, LIBRARY_ITEM, true, false),
      _asset(std::move(asset)),
      _count(count) {}

void LocationUnlockRewardView::dispose() {
    _asset.reset();
    UIControlView::dispose();
}

}  // namespace game
