#include "game/asset/uiElements/UIScrollArea.h"

#include "game/asset/xmlui/UIElementInfo.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/utils/TweenAnimationUtils.h"

namespace game {

void UIScrollArea::declareUIPostConstruct(UIPostConstructTable& table) const {
    table.postConstruct("init", &UIScrollArea::init);
}

void UIScrollArea::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    _bounds = dynamic_cast<const UIShape*>(getChildByName("bounds"));
    // Without an explicit size the container takes its content's.
    _scroll = std::make_shared<platform::controls::ScrollContainer>(TweenAnimationUtils::juggler());
    addChild(_scroll);
}

void UIScrollArea::addContainer(const std::shared_ptr<platform::display::DisplayObject>& object) {
    _scroll->addContent(object);
}

float UIScrollArea::width() {
    return _bounds ? _bounds->rectangle().width : UIItemSprite::width();
}

float UIScrollArea::height() {
    return _bounds ? _bounds->rectangle().height : UIItemSprite::height();
}

void UIScrollArea::destroy() {
    UIItemSprite::destroy();
    _bounds = nullptr;
    if (!_scroll) return;
    auto& content = _scroll->content();
    while (content.numChildren() > 0) {
        const auto child = content.getChildAt(0);
        child->dispose();
        content.removeChild(child);
    }
    _scroll->removeEventListeners();
    removeChild(_scroll, true);
    _scroll.reset();
}

}  // namespace game
