/*
 * Finds the child "text" of a container once, at construction, and passes text reads and writes on
 * to that field. After destroy both pointers are null, so reads give an empty text and writes do
 * nothing.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UILabel.h"

#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UITextField.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game::keyframeData {

UILabel::UILabel(std::shared_ptr<platform::display::DisplayObjectContainer> container)
    : _container(std::move(container)) {
    if (auto* child = _container->getChildByName("text"))
        _field = std::dynamic_pointer_cast<UITextField>(child->sharedSelf());
    // Also reached when a child named "text" exists but is not a UITextField, since the cast then
    // gives null.
    if (!_field)
        throw platform::core::Error("UILabel " + _container->name() + ": no text field \"text\" in its clip");
    // Clears whatever text the field brought along from the clip.
    _field->setText("");
}

const KeyframeClipItemType& UILabel::uiType() const {
    return KeyframeClipItemType::LABEL;
}

std::string UILabel::text() const {
    return _field ? _field->text() : std::string();
}

void UILabel::setText(const std::string& value) {
    if (_field) _field->setText(value);
}

std::string UILabel::name() const {
    return _container ? _container->name() : std::string();
}

platform::display::DisplayObject* UILabel::displayObject() const {
    return _container.get();
}

void UILabel::destroy() {
    if (_field) _field->dispose();
    if (_container) _container->dispose();
    _field.reset();
    _container.reset();
}

}  // namespace game::keyframeData
