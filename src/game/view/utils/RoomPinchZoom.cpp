/*
 * Adds the room's rules to the pinch zoom. onTouch() lets the base class handle the event first,
 * then sorts it by the number of touches into tap tracking or zooming. scale() rounds the zoom and
 * reports it to the room, and updatePosition() applies it around the fingers or the tutorial's
 * point, then brings the laser layer and the scroll into line. The room is held weakly, and
 * without it taps and positions are skipped.
 */
#include "game/view/utils/RoomPinchZoom.h"

#include <cmath>

#include "game/model/NativeRoot.h"
#include "game/view/room/GestureEvent.h"
#include "game/view/room/IRoomItemView.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

using platform::display::Point;
using platform::display::TouchPhase;

void RoomPinchZoom::onTouch(platform::display::TouchEvent& event) {
    PinchZoom::onTouch(event);
    const auto room = _room.lock();
    platform::display::DisplayObject* view = target();
    if (!room || !view) return;
    const auto touches = event.getTouches(view);
    if (touches.empty() || touches.front()->phase() == TouchPhase::Hover) return;
    // Three or more touches match neither branch and leave scrolling and the zooming flag as they
    // were.
    if (touches.size() == 1) {
        const platform::display::Touch& touch = *touches.front();
        room->scrollON();
        room->setIsZooming(false);
        switch (touch.phase()) {
            case TouchPhase::Began:
                _moves = 0;
                _down = Point{touch.globalX(), touch.globalY()};
                break;
            case TouchPhase::Moved:
                ++_moves;
                break;
            case TouchPhase::Ended: {
                const float drift = std::hypot(touch.globalX() - _down.x, touch.globalY() - _down.y);
                // Both tests must pass: 19 moves ending 20 away is still a tap, while 20 moves are
                // none even if the finger came back to where it began.
                if (_moves < SCROLL_OFFSET && drift <= SCROLL_OFFSET) {
                    GestureEvent tap(GestureEvent::GESTURE_END, touch);
                    dispatchEvent(tap);
                }
                _moves = 0;
                break;
            }
            default:
                break;
        }
    } else if (touches.size() == 2) {
        room->scrollOFF();
        room->setIsZooming(true);
    }
}

void RoomPinchZoom::scale(double diff) {
    // Truncation works towards zero, so the directions differ: from zoom 1 a diff of 1.057 gives
    // 1.05 and 1.004 changes nothing, but 0.996 already gives 0.99.
    const double z = std::trunc(candidate(diff) * 100) * 0.01;
    if (z != _currentZoom && z >= _minZoom && z <= _maxZoom) _currentZoom = z;
    // Told even when the step was dropped, with the zoom that stays in force.
    if (const auto room = _room.lock()) room->setZoom(_currentZoom);
}

void RoomPinchZoom::updatePosition(Point a, Point b) {
    const auto room = _room.lock();
    const auto content = screenContent();
    if (!room || !content) return;
    room->scrollOFF();
    // The base class takes the middle of two points, so passing the tutorial's point twice zooms
    // around exactly that point. When no point can be found, the fingers are used after all.
    const std::optional<Point> tutor =
        room->isTutorialRunning(ZOOM_TUTOR) ? tutorPoint(*room, *content) : std::nullopt;
    if (tutor)
        PinchZoom::updatePosition(*tutor, *tutor);
    else
        PinchZoom::updatePosition(a, b);
    // Read after the base class has rescaled the root; earlier the laser layer would get the
    // previous scale.
    const platform::display::Sprite& root = *content->content();
    if (platform::display::DisplayObject* laser = room->laserLayer()) {
        laser->setScaleX(root.scaleX());
        laser->setScaleY(root.scaleY());
    }
    content->invalidate();
    // The exact comparison holds for a truncated zoom, as 100 * 0.01 is exactly 1 in a double.
    // This overrides the scroll just set around the fingers.
    if (_currentZoom == 1) {
        content->setHorizontalScrollPosition(0);
        content->setVerticalScrollPosition(0);
    }
}

std::optional<Point> RoomPinchZoom::tutorPoint(IRoomView& room, ScreenContent& content) const {
    const std::vector<std::string> items = room.availableItemClipNames();
    platform::display::DisplayObjectContainer* origin = room.origin();
    if (items.empty() || !origin) return std::nullopt;
    // A missing child is null, which dynamic_cast passes on, so it ends in nullopt like a child of
    // another type.
    const auto* item = dynamic_cast<const IRoomItemView*>(origin->getChildByName(items.front()));
    platform::display::DisplayObject* layer = item ? item->itemLayer() : nullptr;
    if (!layer) return std::nullopt;
    platform::display::Sprite& root = *content.content();
    const platform::display::Rect bounds = layer->getBounds(&root);
    // The centre of the item's picture, wherever it lies in its clip.
    const float x = (bounds.x + bounds.width * 0.5f) * root.scaleX();
    const float y = (bounds.y + bounds.height * 0.5f) * root.scaleY();
    // Moves the point left by half the layer's width, shrunk by the view port's share of the
    // content: a centre at 180, a layer 40 wide and a content twice the view port's width give 180
    // - 20 * 0.5 = 170.
    const float k = NativeRoot::viewPort().width / root.width();
    return Point{x - layer->width() / 2 * k, y};
}

}  // namespace game
