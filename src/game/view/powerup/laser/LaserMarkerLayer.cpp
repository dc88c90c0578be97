/*
 * Puts laser markers on the laser layer of the room view last set, and counts or clears them
 * there. The view is held weakly and looked up anew through roomView() on each call. Without a
 * view, or with one that has no laser layer, adding and removing do nothing and the count is zero.
 */
#include "game/view/powerup/laser/LaserMarkerLayer.h"

#include <vector>

#include "game/view/powerup/laser/LaserPowerUPView.h"
#include "game/view/powerup/laser/RemoveType.h"
#include "game/view/room/RoomView.h"
#include "platform/display/Sprite.h"

namespace game {

void LaserMarkerLayer::setRoomView(const std::shared_ptr<RoomView>& view) {
    _view = view;
}

void LaserMarkerLayer::clearRoomView(const RoomView& view) {
    // A view that goes away after another was set must not wipe the newer one, so the addresses
    // are compared first.
    if (_view.lock().get() == &view) _view.reset();
}

std::shared_ptr<RoomView> LaserMarkerLayer::roomView() const {
    auto view = _view.lock();
    return view && view->laserLayerSprite() ? view : nullptr;
}

bool LaserMarkerLayer::onRoomScreen() const {
    return roomView() != nullptr;
}

void LaserMarkerLayer::addMarker(const std::shared_ptr<PlayRoomItemInfo>& item) {
    if (const auto view = roomView())
        view->laserLayerSprite()->addChild(std::make_shared<LaserPowerUPView>(
            item, LaserPowerUPView::RemoveTypes{&RemoveType::CLICK}, true));
}

void LaserMarkerLayer::removeMarkers() {
    const auto view = roomView();
    if (!view) return;
    platform::display::Sprite& layer = *view->laserLayerSprite();
    // The markers are gathered before the first is removed: a removal shifts the indexes of the
    // children behind it, and a single loop would skip some.
    std::vector<std::shared_ptr<platform::display::DisplayObject>> markers;
    for (int i = 0; i < layer.numChildren(); ++i)
        if (std::dynamic_pointer_cast<LaserPowerUPView>(layer.getChildAt(i)))
            markers.push_back(layer.getChildAt(i));
    for (const auto& marker : markers) marker->removeFromParent(true);
}

size_t LaserMarkerLayer::markerCount() const {
    const auto view = roomView();
    if (!view) return 0;
    const platform::display::Sprite& layer = *view->laserLayerSprite();
    size_t count = 0;
    for (int i = 0; i < layer.numChildren(); ++i)
        if (std::dynamic_pointer_cast<LaserPowerUPView>(layer.getChildAt(i))) ++count;
    return count;
}

}  // namespace game
