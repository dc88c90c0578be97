/*
 * Puts a ScrollContainer into the given container and forwards added objects to its content. The
 * item is known by the outer container, whose name and display object it reports, while the
 * scrolling is done by the inner one, which runs on the shared tween juggler.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIScrollArea.h"

#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/controls/ScrollContainer.h"

namespace game::keyframeData {

UIScrollArea::UIScrollArea(std::shared_ptr<platform::display::DisplayObjectContainer> container)
    : _container(std::move(container)),
      _scroll(std::make_shared<platform::controls::ScrollContainer>(TweenAnimationUtils::juggler())) {
    _container->addChild(_scroll);
    _scroll->setSize(WIDTH, HEIGHT);
}

const KeyframeClipItemType& UIScrollArea::uiType() const {
    return KeyframeClipItemType::SCROLL_AREA;
}

void UIScrollArea::addChild(std::shared_ptr<platform::display::DisplayObject> object) {
    // Goes to the scrolled content; a child added straight to the outer container would not
    // scroll.
    _scroll->addContent(std::move(object));
}

std::string UIScrollArea::name() const {
    return _container->name();
}

platform::display::DisplayObject* UIScrollArea::displayObject() const {
    return _container.get();
}

}  // namespace game::keyframeData
