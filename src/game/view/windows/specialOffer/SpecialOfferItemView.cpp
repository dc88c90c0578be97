/*
 * Ties a content slot to its clip in the offer window's pack and keeps the item's record with its
 * count.
 */
#include "game/view/windows/specialOffer/SpecialOfferItemView.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/utils/Links.h"

namespace game {

SpecialOfferItemView::SpecialOfferItemView(std::shared_ptr<InventoryItemAsset> asset, int32_t count)
    : UIControlView(Links::WINDOWS_SPECIAL_OFFER, LIBRARY_ITEM, false, false),
      _asset(std::move(asset)),
      _count(count) {}

}  // namespace game
