/*
 * Wraps the clip of one map pin and looks its parts up by child name at each call, keeping no
 * pointers to them. The name and the place marker are read from the location in the constructor
 * alone, so setLocation() changes neither.
 */
#include "game/view/map/PinPlacementView.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/model/location/GameLocation.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

PinPlacementView::PinPlacementView(std::shared_ptr<GameLocation> location)
    : UIControlView(SOURCE, LIBRARY_ITEM, false, false), _location(std::move(location)) {
    // The parameter has been moved from by now, so only the member may be read here.
    if (!_location) return;
    _placeClip = _location->placeClip();
    setName(_location->locationName());
}

PinPlacementView::PinPlacementView(std::shared_ptr<GameLocation> location,
                                   std::shared_ptr<DisplayObject> placeClip)
    : PinPlacementView(std::move(location)) {
    // This replaces the marker the delegated constructor took from the location, even when the one
    // given is null.
    _placeClip = std::move(placeClip);
}

DisplayObject* PinPlacementView::part(const std::string& name) const {
    return rootClip() ? rootClip()->getChildByName(name) : nullptr;
}

DisplayObjectContainer* PinPlacementView::bg() const {
    // The cast gives null both for a missing child and for one that is no container.
    return dynamic_cast<DisplayObjectContainer*>(part("bg"));
}

DisplayObject* PinPlacementView::background(const std::string& name) const {
    const DisplayObjectContainer* panel = bg();
    return panel ? panel->getChildByName(name) : nullptr;
}

DisplayObjectContainer* PinPlacementView::imgLoc() const {
    return dynamic_cast<DisplayObjectContainer*>(part("img_loc"));
}

DisplayObjectContainer* PinPlacementView::imgMode() const {
    return dynamic_cast<DisplayObjectContainer*>(part("img_mode"));
}

DisplayObject* PinPlacementView::imgQuest() const {
    return part("img_quest");
}

DisplayObjectContainer* PinPlacementView::animationLayer() const {
    return dynamic_cast<DisplayObjectContainer*>(part("animation_layer"));
}

void PinPlacementView::dispose() {
    _location.reset();
    _placeClip.reset();
    UIControlView::dispose();
}

}  // namespace game
