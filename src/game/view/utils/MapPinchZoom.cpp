/*
 * Zooms a scrolling map in two stages: scale() only settles the zoom number, and the two position
 * methods put it on the content root and scroll to match. Both stop a running scroll first and
 * tell the map the zoom before asking for its scroll limits. The map is held weakly, so they do
 * nothing once it is gone.
 */
#include "game/view/utils/MapPinchZoom.h"

#include <algorithm>
#include <cmath>

#include "game/model/NativeRoot.h"

namespace game {

using platform::display::Point;

namespace {

int clampScroll(int value, int maximum) {
    // The lower bound is applied last, so a negative maximum gives 0.
    return std::max(0, std::min(value, maximum));
}

}  // namespace

void MapPinchZoom::scale(double diff) {
    // A candidate of 1.2347 becomes 1.234. A change too small to reach the next thousandth equals
    // the current zoom and is dropped, and one beyond the limits is ignored whole, not clamped.
    const double z = std::trunc(candidate(diff) * 1000) * 0.001;
    if (z == _currentZoom || z < _minZoom || z > _maxZoom) return;
    _currentZoom = z;
    if (const auto content = screenContent()) content->invalidate();
}

void MapPinchZoom::updatePosition(Point a, Point b) {
    const auto map = _map.lock();
    const auto content = screenContent();
    if (!map || !content) return;
    content->stopScrolling();
    const Point m = toGlobal(Point{(a.x + b.x) / 2, (a.y + b.y) / 2});
    platform::display::Sprite& root = *content->content();
    // The root point under the fingers' midpoint is read before the scale changes, so that
    // keepUnder() can bring that same point back there.
    const Point old = root.globalToLocal(m);
    if (root.scaleX() != static_cast<float>(_currentZoom)) {
        // The zoom is put on first because the root's size can be compared with the view only at
        // that scale; the second setScale() applies the outcome.
        root.setScale(static_cast<float>(_currentZoom));
        const platform::display::Rect view = NativeRoot::viewPort();
        if (root.width() < view.width || root.height() < view.height)
            _currentZoom = _lastNormalZoom > 0 ? _lastNormalZoom : _minZoom;
        else
            _lastNormalZoom = _currentZoom;
        root.setScale(static_cast<float>(_currentZoom));
        content->invalidate();
    }
    map->unscaleChildren(_currentZoom, _maxZoom);
    keepUnder(*content, old, m, map->maxHorizontalScroll(), map->maxVerticalScroll());
}

void MapPinchZoom::updateToLocalPosition(Point pos, bool withScrolling) {
    const auto map = _map.lock();
    const auto content = screenContent();
    if (!map || !content) return;
    content->stopScrolling();
    content->content()->setScale(static_cast<float>(_currentZoom));
    content->invalidate();
    // The content's limits follow the zoom it is told, so it hears it before they clamp.
    map->unscaleChildren(_currentZoom, _maxZoom);
    // For a pos.x of 500 at zoom 2 in an 800 wide view port this is 1000 - 400 = 600, then clamped
    // to the map's limit.
    const int h = clampScroll(static_cast<int>(pos.x * _currentZoom - content->viewPortWidth() / 2),
                              map->maxHorizontalScroll());
    const int v = clampScroll(static_cast<int>(pos.y * _currentZoom - content->viewPortHeight() / 2),
                              map->maxVerticalScroll());
    if (withScrolling) {
        content->scrollToPosition(static_cast<float>(h), static_cast<float>(v), CENTRING_SECONDS);
    } else {
        content->setHorizontalScrollPosition(static_cast<float>(h));
        content->setVerticalScrollPosition(static_cast<float>(v));
    }
}

void MapPinchZoom::dispose() {
    PinchZoom::dispose();
    _map.reset();
}

}  // namespace game
