/*
 * Builds the row item's clip from the event window's own pack and holds the asset it shows until
 * dispose() lets go of it.
 */
#include "game/view/windows/events/EventItemView.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/view/windows/events/WindowEventView.h"

namespace game {

EventItemView::EventItemView(std::shared_ptr<InventoryItemAsset> asset, float gapFactor)
    : UIControlView(WindowEventView::SOURCE, LIBRARY_ITEM, true, false),
      _asset(std::move(asset)),
      _gapFactor(gapFactor) {}

void EventItemView::dispose() {
    _asset.reset();
    UIControlView::dispose();
}

}  // namespace game
