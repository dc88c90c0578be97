/*
 * Adds a caption, currency icons and an animation slot to a skinned button by looking up the
 * placeholder's children by name. The label field is found once in init and kept, while icons and
 * slot are looked up again on each call. State requests pass through setState, which puts the
 * disabled state first, and placeSkin applies a state as the skin goes in.
 */
#include "game/asset/uiElements/UISkinnedLabelButton.h"

#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "platform/core/Error.h"

namespace game {

using platform::display::DisplayObject;
using S = ButtonStateConst;

void UISkinnedLabelButton::declareUIPostConstruct(UIPostConstructTable& table) const {
    UISkinnedButton::declareUIPostConstruct(table);
    table.postConstruct("init", &UISkinnedLabelButton::init);
}

// The caption is looked up after initUIItem and before the base init, so whatever the base init
// sets off already finds it.
void UISkinnedLabelButton::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    _labelField = textChild("_label");
    UISkinnedButton::init(element);
}

std::shared_ptr<UITextField> UISkinnedLabelButton::textChild(const char* name) {
    DisplayObject* child = getChildByName(name);
    // A child of another type gives null, just like a missing one.
    auto field = child ? std::dynamic_pointer_cast<UITextField>(child->sharedSelf()) : nullptr;
    if (field) field->setTouchable(false);
    return field;
}

std::string UISkinnedLabelButton::label() const {
    return _labelField ? _labelField->text() : std::string();
}

void UISkinnedLabelButton::setLabel(const std::string& value) {
    if (_labelField) _labelField->setText(value);
}

std::string UISkinnedLabelButton::fontName() const {
    if (!_labelField) throw platform::core::Error(skinOwner() + ": no _label to take the font of");
    return _labelField->format().font;
}

// Both icons are set on each call, so "hard" also hides "_soft", and no value or an unknown word
// hides both.
void UISkinnedLabelButton::setCurrencyIcon(const std::optional<std::string>& value) {
    if (DisplayObject* hard = getChildByName("_hard")) hard->setVisible(value == "hard");
    if (DisplayObject* soft = getChildByName("_soft")) soft->setVisible(value == "soft");
}

platform::display::DisplayObjectContainer* UISkinnedLabelButton::animSlot() const {
    DisplayObject* slot = getChildByName("_anim");
    return slot ? slot->asContainer() : nullptr;
}

void UISkinnedLabelButton::addAnimation(const std::shared_ptr<DisplayObject>& animation) {
    if (auto* slot = animSlot()) slot->addChild(animation);
}

void UISkinnedLabelButton::clearAnimation() {
    if (auto* slot = animSlot()) slot->removeChildren(0, -1, true);
}

void UISkinnedLabelButton::setState(int state) {
    UISkinnedButton::setState(disableState() ? S::STATE_DISABLE : state);
}

void UISkinnedLabelButton::placeSkin(const std::shared_ptr<UIClip>& skin) {
    // Checked before anything changes, so a failure leaves the state and the children as they
    // were.
    if (!dynamic_cast<UIShape*>(getChildByName("bounds")))
        throw platform::core::Error(skinOwner() + ": the placeholder has no bounds");
    set9Scale();
    // -1 means that no state was recorded yet. Going through setState lets a disabled button start
    // in STATE_DISABLE instead of STATE_OUT.
    if (currentState() == -1)
        setState(S::STATE_OUT);
    else
        setActiveStateClip();
    addChildAt(skin, 0);
}

void UISkinnedLabelButton::destroy() {
    // Once the field is dropped, label() gives "" and setLabel does nothing, but fontName()
    // throws.
    if (_labelField) _labelField->dispose();
    _labelField.reset();
    UISkinnedButton::destroy();
}

}  // namespace game
