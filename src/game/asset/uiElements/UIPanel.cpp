#include "game/asset/uiElements/UIPanel.h"

#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/asset/xmlui/UIShape.h"

namespace game {

void UIPanel::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIItemSprite::declareUIPostConstruct(table);
    table.postConstruct("init", &UIPanel::init);
}

void UIPanel::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    _backgroundSkin = element ? element->property("ui_panel_background_skin") : std::nullopt;
    _boundsShape = dynamic_cast<UIShape*>(getChildByName("panel_bounds"));
    const auto* bounds = dynamic_cast<UIShape*>(getChildByName("bounds"));
    if (DisplayObject* bg = getChildByName("bg"); bounds && bg) {
        const auto& rect = bounds->rectangle();
        bg->setPosition(rect.x, rect.y);
        bg->setWidth(rect.width);
        bg->setHeight(rect.height);
    }
}

float UIPanel::width() {
    return _boundsShape ? _boundsShape->rectangle().width : UIItemSprite::width();
}

float UIPanel::height() {
    return _boundsShape ? _boundsShape->rectangle().height : UIItemSprite::height();
}

float UIPanel::baseWidth() {
    return UIPanel::width();
}

void UIPanel::destroy() {
    if (_boundsShape) {
        _boundsShape->removeFromParent(true);
        _boundsShape = nullptr;
    }
    UIItemSprite::destroy();
}

}  // namespace game
