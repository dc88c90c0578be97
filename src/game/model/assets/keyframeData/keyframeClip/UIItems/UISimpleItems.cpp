/*
 * Holds the short out-of-line parts of three small items: the type tags of the static image and
 * the scale grid, and the whole life of UIContainer, which keeps a container, its element and a
 * plain pointer to its owner.
 */
#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIContainer.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIScaleGrid.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIStaticImage.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game::keyframeData {

const KeyframeClipItemType& UIStaticImage::uiType() const {
    return KeyframeClipItemType::STATIC_IMAGE;
}

const KeyframeClipItemType& UIScaleGrid::uiType() const {
    return KeyframeClipItemType::SCALE_GRID;
}

UIContainer::UIContainer(std::shared_ptr<platform::display::DisplayObjectContainer> container,
                         std::shared_ptr<KeyframeElement> element, KeyframeClip* owner)
    : _container(std::move(container)), _element(std::move(element)), _owner(owner) {
    // Tests the member, as the parameter has been moved from. The name is copied, so it outlasts
    // the element dropped by destroy; an element without a name gives an empty one.
    if (_element) _name = _element->name().value_or("");
}

const KeyframeClipItemType& UIContainer::uiType() const {
    return KeyframeClipItemType::UI_CONTAINER;
}

platform::display::DisplayObject* UIContainer::displayObject() const {
    return _container.get();
}

void UIContainer::destroy() {
    // Only the references are dropped; the container is not disposed here, and displayObject gives
    // null afterwards.
    _container.reset();
    _element.reset();
    _owner = nullptr;
}

}  // namespace game::keyframeData
