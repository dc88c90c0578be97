/*
 * Keeps the label and the visible frame in step: setLabel writes both, and destroy empties the
 * label after the base class has finished.
 */
#include "game/asset/uiElements/UIIcon.h"

namespace game {

void UIIcon::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIItemSprite::declareUIPostConstruct(table);
    table.postConstruct("init", &UIIcon::init);
}

void UIIcon::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
}

void UIIcon::setLabel(const std::string& value) {
    _label = value;
    showFrame(value);
}

void UIIcon::destroy() {
    UIItemSprite::destroy();
    _label.clear();
}

}  // namespace game
