#include "game/view/screen/content/ScreenContent.h"

#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/ScaleType.h"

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
    dispatchEventWith(APPLY_SCALE);
    _content->setX(boundsWidth >= containerWidth ? 0 : (containerWidth - boundsWidth) / 2);
    _content->setY(boundsHeight >= containerHeight ? 0 : (containerHeight - boundsHeight) / 2);
    invalidate();
}

void ScreenContent::dispose() {
    _content->removeFromParent();
    _contentReady.removeAll();
    ScrollContainer::dispose();
}

}  // namespace game
