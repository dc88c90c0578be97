/*
 * Answers the item finder's requests by building the matching view and queueing it in the windows
 * list, starting the splash, or wrapping a pin view as screen data.
 */
#include "game/view/windows/ItemsFindWindowViews.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/FaderEffector.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/collections/CollectionWindowView.h"

namespace game {

void ItemsFindWindowViews::openCollections() {
    _injector.getInstance<WindowsList>()->addWindow(std::make_shared<CollectionWindowView>());
}

void ItemsFindWindowViews::openNotFound(const std::string& itemId) {
    // The kind passed here makes the window show the "not_found_item" message in place of the
    // item's own description.
    _injector.getInstance<WindowsList>()->addWindow(std::make_shared<InfoWindowView>(
        _injector.getInstance<ItemsController>()->getItemAsset(itemId), InfoWindowView::ITEM_LOCKED));
}

void ItemsFindWindowViews::showSplash(std::function<void()> then) {
    FaderEffector::showSplash(std::move(then));
}

// The location must already be owned by a shared_ptr, or shared_from_this() fails. Being const it
// yields a pointer to const, which the cast turns into the type handed to the pin view.
ScreenData ItemsFindWindowViews::pinPlacement(const GameLocation& location) {
    // The pin of the location, for the map to point at.
    return ScreenData(std::make_shared<PinPlacementView>(
        std::const_pointer_cast<GameLocation>(location.shared_from_this())));
}

}  // namespace game
