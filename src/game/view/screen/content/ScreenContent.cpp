/*
 * Fits artwork into a scrolling container and tells it how far it can scroll. addClip, setWidth
 * and setHeight lead to applyScale, which measures the root unscaled, lets the scale type set its
 * scale, places it and invalidates the container. layoutContent later turns the placed root into
 * the scroll extent. The blurred substrate takes no part in this: it hangs on the container as its
 * background skin and has its own teardown.
 */
#include "game/view/screen/content/ScreenContent.h"

#include <algorithm>

#include "game/model/NativeRoot.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/screen/content/SnapshotImage.h"
#include "game/view/utils/ScaleType.h"
#include "platform/display/BlurFilter.h"

namespace game {

ScreenContent::ScreenContent(bool toScroll)
    : ScrollContainer(TweenAnimationUtils::juggler()),
      _content(std::make_shared<platform::display::Sprite>()),
      _scaleType(&ScaleType::MAX) {
    addContent(_content);
    if (toScroll) {
        setHorizontalScrollPolicy(platform::controls::ScrollPolicy::On);
        setVerticalScrollPolicy(platform::controls::ScrollPolicy::On);
        setHasElasticEdges(false);
    }
}

ScreenContent::~ScreenContent() = default;

void ScreenContent::addClip(const std::shared_ptr<platform::display::DisplayObject>& clip) {
    _content->addChild(clip);
    applyScale();
    dispatchEventWith(platform::display::Event::CHANGE);
}

void ScreenContent::setWidth(float value) {
    // An unchanged size returns before applyScale, so setting the same width again does not bring
    // a new scale type into effect.
    if (value == viewPortWidth()) return;
    ScrollContainer::setWidth(value);
    applyScale();
}

void ScreenContent::setHeight(float value) {
    if (value == viewPortHeight()) return;
    ScrollContainer::setHeight(value);
    applyScale();
}

float ScreenContent::contentBoundsWidth() {
    // Measured in the root's own space, so the scale set last time does not feed into the next
    // one.
    return _content->getBounds(_content.get()).width;
}

float ScreenContent::contentBoundsHeight() {
    return _content->getBounds(_content.get()).height;
}

void ScreenContent::applyScale() {
    const float containerWidth = viewPortWidth();
    const float containerHeight = viewPortHeight();
    const float boundsWidth = contentBoundsWidth();
    const float boundsHeight = contentBoundsHeight();
    _scaleType->apply(*_content, containerWidth, containerHeight, boundsWidth, boundsHeight);
    // Goes out after the scale but before x and y are set, so a listener must not count on the
    // root's final position.
    dispatchEventWith(APPLY_SCALE);
    // Unscaled sizes decide the place: bounds 800 wide in a container of 1000 give x = 100, while
    // bounds of 1200 give x = 0 and leave the rest to scrolling.
    _content->setX(boundsWidth >= containerWidth ? 0 : (containerWidth - boundsWidth) / 2);
    _content->setY(boundsHeight >= containerHeight ? 0 : (containerHeight - boundsHeight) / 2);
    invalidate();
}

platform::controls::LayoutBoundsResult ScreenContent::layoutContent(
    const platform::controls::ViewPortBounds& bounds) {
    // Exact only while the root is not turned or skewed, which the content never is.
    const platform::display::Sprite& root = *_content;
    // The short way below handles neither a layout object nor a turned or skewed root, so those
    // cases go to the base class.
    if (layout() || root.rotation() != 0 || root.skewX() != 0 || root.skewY() != 0)
        return ScrollContainer::layoutContent(bounds);
    platform::controls::LayoutBoundsResult result;
    platform::display::DisplayObjectContainer& scrolled = ScrollContainer::content();
    for (const auto& child : scrolled.children()) {
        if (!child->visible()) continue;
        // A root of 2000 x 1000 from its origin, scaled by 0.5 and placed at 0, counts as 1000 x
        // 500.
        const platform::display::Rect r =
            child == _content ? platform::display::geometry::transformRect(
                                    _content->transformationMatrix(), _content->getBounds(_content.get()))
                              : child->getBounds(&scrolled);
        // The far edge counts, not the width alone: a child at x = 100 that is 800 wide needs 900.
        result.contentWidth = std::max(result.contentWidth, r.x + r.width);
        result.contentHeight = std::max(result.contentHeight, r.y + r.height);
    }
    result.viewPortWidth = result.contentWidth;
    result.viewPortHeight = result.contentHeight;
    return result;
}

void ScreenContent::addSubstrate(const std::shared_ptr<platform::display::DisplayObject>& background) {
    const platform::display::Rect viewPort = NativeRoot::viewPort();
    // The old skin is detached before it is disposed, so the container does not hold a disposed
    // image.
    if (_substrate) {
        setBackgroundSkin(nullptr);
        _substrate->dispose();
    }
    // The background is drawn at the image's first render, not here, so it must still look right
    // by then.
    _substrate = std::make_shared<SnapshotImage>(background, viewPort.width, viewPort.height);
    auto blur = std::make_shared<platform::display::BlurFilter>(SUBSTRATE_BLUR_X, SUBSTRATE_BLUR_Y,
                                                                SUBSTRATE_RESOLUTION);
    // The picture never changes: blurred once.
    blur->cache();
    _substrate->setFilter(std::move(blur));
    _substrate->setX(0);
    _substrate->setY(0);
    setBackgroundSkin(_substrate);
}

void ScreenContent::dispose() {
    _content->removeFromParent();
    if (_substrate) {
        // Filter and skin come off before the image and its texture are disposed; the base
        // container goes last.
        _substrate->setFilter(nullptr);
        setBackgroundSkin(nullptr);
        _substrate->dispose();
        _substrate.reset();
    }
    _contentReady.removeAll();
    ScrollContainer::dispose();
}

}  // namespace game
