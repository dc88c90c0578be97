/*
 * Loads a pin icon by item name and gives the display object that same name.
 */
#include "game/view/map/LocationPinView.h"

#include "game/view/map/PinPlacementView.h"

namespace game {

LocationPinView::LocationPinView(const std::string& itemName)
    : UIControlView(PinPlacementView::SOURCE, itemName, false, false) {
    setName(itemName);
}

}  // namespace game
