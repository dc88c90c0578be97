/*
 * Builds one entry of the result window's drop row from that window's pack, holding the item and
 * its count until disposal.
 */
#include "game/view/windows/room/CompleteDropItemView.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/view/windows/room/RoomCompleteWindowView.h"

namespace game {

CompleteDropItemView::CompleteDropItemView(std::shared_ptr<InventoryItemAsset> asset, int32_t count)
    : UIControlView(RoomCompleteWindowView::SOURCE, LIBRARY_ITEM, true, false),
      _asset(std::move(asset)),
      _count(count) {}

void CompleteDropItemView::dispose() {
    // The item is released before the base is disposed; asset() is null afterwards, the count
    // stays.
    _asset.reset();
    UIControlView::dispose();
}

}  // namespace game
