/*
 * Turns pinch steps into a zoom factor, a scale on the content root and a matching scroll
 * position. scale() only settles the number; updatePosition() applies it, so a step takes effect
 * on screen when the position is updated after it. The opening animation is separate: it moves the
 * container itself, not the root, and _tween is set only while it runs. The container is held
 * weakly, so work on it starts by locking and ends early once it has gone.
 */
#include "game/view/utils/PinchZoom.h"

#include <algorithm>
#include <cmath>

#include "game/utils/TweenAnimationUtils.h"
#include "game/view/map/ICaseContentView.h"
#include "game/view/screen/content/ScreenContent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Transitions.h"

namespace game {

using platform::display::Point;

namespace {

constexpr float UNLIMITED = 2147483647.f;

}  // namespace

// The zoom and the screen count both begin at startZoom but then go their own ways: scale()
// changes the first by addition, getScreens() the second by multiplication.
PinchZoom::PinchZoom(const std::shared_ptr<ScreenContent>& target, double minZoom, double maxZoom,
                     double startZoom)
    : PinchGesture(target),
      _currentZoom(startZoom),
      _minZoom(minZoom),
      _maxZoom(maxZoom),
      _content(target),
      _screenCount(startZoom) {
    if (!target) return;
    // The scale found here is what zoom 1 means from now on: with 0.5 found, a zoom of 1.5 gives
    // the root 0.75. A null target leaves both start scales at 1.
    _startScaleX = target->content()->scaleX();
    _startScaleY = target->content()->scaleY();
    target->setMaxWidth(UNLIMITED);
    target->setMaxHeight(UNLIMITED);
}

PinchZoom::~PinchZoom() {
    // The completion callback captures this, so it must be taken off the tween before the object
    // goes.
    stopAnimation();
}

double PinchZoom::getScreens(double diff) {
    // Unlike scale(), a step past a limit is cut to the limit, not dropped: 1.5 times 1.1 is 1.65,
    // and with a maximum of 1.6 it becomes 1.6.
    _screenCount = std::clamp(_screenCount * diff, _minZoom, _maxZoom);
    return _screenCount;
}

void PinchZoom::scale(double diff) {
    // The step is added, not multiplied: from zoom 1.5 a diff of 1.1 leads to 1.6.
    const double z = candidate(diff);
    if (z >= _minZoom && z <= _maxZoom) _currentZoom = z;
}

Point PinchZoom::toGlobal(Point parentPoint) const {
    platform::display::DisplayObject* t = target();
    if (!t || !t->parent()) return parentPoint;
    return t->parent()->localToGlobal(parentPoint);
}

void PinchZoom::updatePosition(Point a, Point b) {
    const auto content = screenContent();
    if (!content) return;
    const Point m = toGlobal(Point{(a.x + b.x) / 2, (a.y + b.y) / 2});
    platform::display::Sprite& root = *content->content();
    // Must be read before the rescale: it is the content point now under the fingers, which
    // keepUnder() brings back to them.
    const Point old = root.globalToLocal(m);
    const auto tx = static_cast<float>(_startScaleX * _currentZoom);
    const auto ty = static_cast<float>(_startScaleY * _currentZoom);
    if (root.scaleX() != tx) {
        root.setScaleX(tx);
        root.setScaleY(ty);
        content->invalidate();  // the scroll range follows the new size
    }
    keepUnder(*content, old, m, content->maxHorizontalScroll(), content->maxVerticalScroll());
}

void PinchZoom::keepUnder(ScreenContent& content, Point old, Point global, int maxHorizontal,
                          int maxVertical) {
    // After a rescale the same content point lies elsewhere, and the scroll grows by that shift:
    // scroll 100, point now at 260, fingers at 200 gives 160.
    const Point now = content.content()->localToGlobal(old);
    const int h = static_cast<int>(content.horizontalScrollPosition() + now.x - global.x);
    const int v = static_cast<int>(content.verticalScrollPosition() + now.y - global.y);
    // The outer max comes last, so a negative maximum still ends in scroll 0.
    content.setHorizontalScrollPosition(static_cast<float>(std::max(0, std::min(h, maxHorizontal))));
    content.setVerticalScrollPosition(static_cast<float>(std::max(0, std::min(v, maxVertical))));
}

void PinchZoom::animateZoom() {
    const auto content = screenContent();
    if (!content) return;
    stopAnimation();
    const auto w = static_cast<float>(static_cast<int>(content->viewPortWidth()));
    const auto h = static_cast<float>(static_cast<int>(content->viewPortHeight()));
    auto tween = std::make_shared<platform::display::Tween>(content, OPENING_SECONDS,
                                                            platform::display::Transitions::EASE_OUT);
    // The current scale and place are given as the goal before the container is enlarged below; in
    // the other order the tween would have nowhere to go.
    tween->animate("scale", content->scaleX()).moveTo(content->x(), content->y());
    const float scale = content->scaleX() + static_cast<float>(OPENING_CLOSER);
    content->setScale(scale);
    // Keeps the view port's centre fixed: with a width of 800 and a scale of 1.2, x is 400 - 480 =
    // -80.
    content->setPosition(w / 2 - w / 2 * scale, h / 2 - h / 2 * scale);
    const std::weak_ptr<ScreenContent> weak = content;
    tween->setOnComplete([this, weak] {
        // The tween leaves the juggler by itself as it completes.
        _tween.reset();
        // A container that has gone, or one that is no ICaseContentView, gives null here and the
        // completion passes quietly. _tween is already empty, so the callback may start a new
        // animation.
        const auto map = std::dynamic_pointer_cast<ICaseContentView>(weak.lock());
        if (map && map->callBack()) map->callBack()();
    });
    _tween = tween;
    TweenAnimationUtils::juggler().add(std::move(tween));
}

void PinchZoom::stopAnimation() {
    if (!_tween) return;
    // Cleared first, so that ending the tween early cannot run the completion.
    _tween->setOnComplete(nullptr);
    TweenAnimationUtils::killTween(_tween);
    _tween.reset();
}

void PinchZoom::dispose() {
    stopAnimation();
    PinchGesture::dispose();
    _content.reset();
}

}  // namespace game
