/*
 * Adds the exchange-point layer and half-size pins to the shared town content, and lets go of that
 * layer before the base class disposes the rest.
 */
#include "game/view/map/CaseContentView.h"

#include "game/view/map/PinPlacementView.h"

namespace game {

using platform::display::DisplayObject;

CaseContentView::CaseContentView() {
    setName("case_content");
}

void CaseContentView::setTownSnetchen(const std::shared_ptr<DisplayObject>& layer) {
    _snetchen = layer;
    if (layer) addClip(layer);
}

std::shared_ptr<DisplayObject> CaseContentView::makePin(const std::shared_ptr<GameLocation>& location,
                                                        const std::shared_ptr<DisplayObject>& marker) {
    auto pin = std::make_shared<PinPlacementView>(location, marker);
    // Multiplies the scale the pin already has: one at 0.8 would end at 0.4.
    pin->setScale(pin->scaleX() * PIN_SCALE);
    return pin;
}

void CaseContentView::dispose() {
    // The exchange points go with the town's layers.
    if (townAnimation() && _snetchen) _snetchen->removeFromParent(true);
    _snetchen.reset();
    TownContentView::dispose();
}

}  // namespace game
