/*
 * Builds the entry from the enter window's own pack and keeps the item and its show flag for the
 * mediator.
 */
#include "game/view/windows/room/RoomDropItemView.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/view/windows/room/EnterHogWindowView.h"

namespace game {

RoomDropItemView::RoomDropItemView(std::shared_ptr<InventoryItemAsset> item, bool show)
    : UIControlView(EnterHogWindowView::SOURCE, LIBRARY_ITEM, false, false),
      _item(std::move(item)),
      _show(show) {}

}  // namespace game
