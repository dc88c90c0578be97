/*
 * Passes a text through to the child field found by init. Without a child "text" of the text field
 * type, reading gives "" and writing does nothing.
 */
#include "game/asset/uiElements/UILabel.h"

#include "game/asset/uiElements/UITextField.h"

namespace game {

void UILabel::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIItemSprite::declareUIPostConstruct(table);
    table.postConstruct("init", &UILabel::init);
}

void UILabel::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    // The cast shares ownership with the child, and gives null for a child of another type.
    if (DisplayObject* child = getChildByName("text"))
        _textField = std::dynamic_pointer_cast<UITextField>(child->sharedSelf());
}

std::string UILabel::text() const {
    return _textField ? _textField->text() : std::string();
}

void UILabel::setText(const std::optional<std::string>& value) {
    if (_textField) _textField->setText(value.value_or(""));
}

}  // namespace game
