/*
 * Ties the slot to the dialog's own pack and library item, and keeps what the mediator needs to
 * fill it.
 */
#include "game/view/windows/standart/AcceptWindowItemView.h"

#include "game/view/windows/standart/AcceptWindowView.h"

namespace game {

AcceptWindowItemView::AcceptWindowItemView(std::shared_ptr<InventoryItemAsset> asset, int32_t count,
                                           bool showName)
    : UIControlView(AcceptWindowView::SOURCE, LIBRARY_ITEM, true, false),
      _asset(std::move(asset)),
      _count(count),
      _showName(showName) {}

}  // namespace game
