/*
 * Assembles a pack button from its named children and turns touches into states and clicks. init
 * finds the clips, texts and marker, after which onTouch, setSelected and setCheckedState all go
 * through setState, which adjusts the wanted state to the disabled and checked flags before the
 * base shows a clip. The touch listener exists only between viewAdded and viewRemoved. destroy
 * drops the listeners, texts and clips.
 */
#include "game/asset/uiElements/UIButton.h"

#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/uiElements/UIPanel.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIShape.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using S = ButtonStateConst;

namespace {

// Null when the child is missing or is not a UITextField; the button then works without that text.
std::shared_ptr<UITextField> textChild(const UIButton& button, const char* name) {
    DisplayObject* child = button.getChildByName(name);
    return child ? std::dynamic_pointer_cast<UITextField>(child->sharedSelf()) : nullptr;
}

}  // namespace

UIButton::UIButton() {
    // Ties viewAdded and viewRemoved to this button, and with them the touch listener.
    IViewAddedRemoved::follow(*this, *this);
}

void UIButton::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIBaseButton::declareUIPostConstruct(table);
    table.postConstruct("init", &UIButton::init);
}

void UIButton::declareUIMembers(UIMemberTable& table) const {
    UIBaseButton::declareUIMembers(table);
    table.uiEvent("onClick", &UIButton::onClick);
}

void UIButton::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    setStateClipContainer(this);
    // Measured before set9Scale below stretches "_over", so the pad starts from the clip's
    // unstretched size.
    buildHitPad();
    registerStateClip(S::STATE_OUT, {"_out"});
    registerStateClip(S::STATE_OVER, {"_over"});
    registerStateClip(S::STATE_DOWN, {"_down"});
    registerStateClip(S::STATE_DISABLE, {"_disable", "_out"});
    // Without checked clips a checked button looks like a plain one, though its state number still
    // differs.
    registerStateClip(S::STATE_OUT_CHECKED, {"_out_checked", "_out"});
    registerStateClip(S::STATE_OVER_CHECKED, {"_over_checked", "_over", "_out"});
    registerStateClip(S::STATE_DOWN_CHECKED, {"_down_checked", "_down", "_out"});
    registerStateClip(S::STATE_SELECTED, {"_selected", "_over", "_out"});
    _labelField = textChild(*this, "_label");
    _priceField = textChild(*this, "_price");
    if (_labelField) _labelField->setTouchable(false);
    if (_priceField) _priceField->setTouchable(false);
    setState(S::STATE_OUT);
    setTouchGroup(true);
    // Works on the clips listed so far, so it has to follow the registrations.
    if (dynamic_cast<UIShape*>(getChildByName("bounds"))) set9Scale();
    // Called without a value, it hides both icons until a currency is set.
    setCurrencyIcon();
}

// Small buttons are hard to hit: the pad over "_over" grows by the margin on each axis
// whose reference size (the "bounds" rectangle, else "_over") is below 100.
void UIButton::buildHitPad() {
    DisplayObject* over = getChildByName("_over");
    if (!over) return;
    const auto overBounds = over->getBounds(this);
    auto pad = std::make_shared<platform::display::Quad>(overBounds.width, overBounds.height);
    pad->setAlpha(0);
    float x = overBounds.x, y = overBounds.y;
    float referenceWidth = overBounds.width, referenceHeight = overBounds.height;
    // With a marker, the position and the size test come from it, while the pad's size still
    // starts from "_over".
    if (const auto* marker = dynamic_cast<UIShape*>(getChildByName("bounds"))) {
        const auto& rect = marker->rectangle();
        x = rect.x;
        y = rect.y;
        referenceWidth = rect.width;
        referenceHeight = rect.height;
    }
    float width = overBounds.width, height = overBounds.height;
    // Without a marker, an "_over" of 80 by 120 at (0, 0) gives a pad 95 wide at x -7.5; its
    // height stays 120 at y 0. Half the margin goes to each side.
    if (referenceWidth < HIT_REFERENCE_WIDTH) {
        width += HIT_MARGIN;
        x -= HIT_MARGIN / 2;
    }
    if (referenceHeight < HIT_REFERENCE_HEIGHT) {
        height += HIT_MARGIN;
        y -= HIT_MARGIN / 2;
    }
    pad->readjustSize(width, height);
    pad->setPosition(x, y);
    // Kept as a plain pointer, so destroy has to clear it.
    _hitPad = addChild(pad).get();
}

std::string UIButton::label() const {
    return _labelField ? _labelField->text() : std::string();
}

void UIButton::setLabel(const std::string& value) {
    if (_labelField) _labelField->setText(value);
}

std::string UIButton::price() const {
    return _priceField ? _priceField->text() : std::string();
}

void UIButton::setPrice(const std::string& value) {
    if (_priceField) _priceField->setText(value);
}

std::string UIButton::fontName() const {
    return _labelField ? _labelField->format().font : std::string();
}

void UIButton::setState(int state) {
    // Disabled outranks everything: whatever state is asked for, the disabled one is shown.
    if (disableState()) {
        state = S::STATE_DISABLE;
    } else if (_checkedState) {
        if (state == S::STATE_OUT)
            state = S::STATE_OUT_CHECKED;
        else if (state == S::STATE_OVER)
            state = S::STATE_OVER_CHECKED;
        else if (state == S::STATE_DOWN)
            state = S::STATE_DOWN_CHECKED;
    } else {
        // setCheckedState passes the current state back in, so after unchecking it may still be a
        // checked one: STATE_OVER_CHECKED returns to STATE_OVER. STATE_SELECTED passes through
        // both branches unchanged.
        if (state == S::STATE_OUT_CHECKED)
            state = S::STATE_OUT;
        else if (state == S::STATE_OVER_CHECKED)
            state = S::STATE_OVER;
        else if (state == S::STATE_DOWN_CHECKED)
            state = S::STATE_DOWN;
    }
    UIBaseButton::setState(state);
}

void UIButton::setCheckedState(bool value) {
    if (value == _checkedState) return;
    _checkedState = value;
    // Asks for the same state again only to have it mapped by the new flag. While disabled the
    // look stays, and the flag shows once the button is enabled.
    setState(currentState());
    // Sent after the state is updated, so listeners see the new value and look; setting an equal
    // value sends nothing.
    _propertyChanged.dispatch(this, "checkedState", value);
}

void UIButton::setSelected(bool value) {
    if (value == _selected) return;
    _selected = value;
    // Deselecting a checked button asks for the rest state, which setState turns into the checked
    // rest state.
    setState(value ? S::STATE_SELECTED : S::STATE_OUT);
}

void UIButton::setCurrencyIcon(const std::optional<std::string>& value) {
    if (DisplayObject* hard = getChildByName("_hard")) hard->setVisible(value == "hard");
    if (DisplayObject* soft = getChildByName("_soft")) soft->setVisible(value == "soft");
}

void UIButton::setLabelToCenter() {
    const auto* marker = dynamic_cast<UIShape*>(getChildByName("bounds"));
    // Without a caption or a marker the position stays as the pack laid it out.
    if (!_labelField || !marker) return;
    _labelField->setX((marker->rectangle().width - _labelField->width()) / 2);
}

UIPanel* UIButton::animPanel() const {
    return dynamic_cast<UIPanel*>(getChildByName("_anim"));
}

void UIButton::addAnimation(const std::shared_ptr<AnimatedWindowView>& animation) {
    if (UIPanel* panel = animPanel()) panel->addChild(animation);
}

void UIButton::clearAnimation() {
    if (UIPanel* panel = animPanel()) panel->removeChildren(0, -1, true);
}

void UIButton::viewAdded() {
    // Zero means no listener, so a repeated call cannot attach a second one and send each click
    // twice.
    if (_touchListener) return;
    _touchListener = addEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& e) { onTouch(e); });
}

void UIButton::viewRemoved() {
    if (!_touchListener) return;
    removeEventListener(_touchListener);
    _touchListener = 0;
}

void UIButton::onTouch(TouchEvent& event) {
    const auto* touch = event.getTouch(this);
    // No touch concerns the button any more, for instance when the pointer has left it, so it goes
    // back to its resting look.
    if (!touch) {
        setState(_selected ? S::STATE_SELECTED : S::STATE_OUT);
        return;
    }
    // Phases other than hover fall to rest first; a beginning or ending touch then sets its own
    // state below.
    setState(touch->phase() == TouchPhase::Hover ? S::STATE_OVER : S::STATE_OUT);
    if (touch->phase() == TouchPhase::Began) {
        setState(S::STATE_DOWN);
    } else if (touch->phase() == TouchPhase::Ended) {
        setState(_selected ? S::STATE_SELECTED : S::STATE_OUT);
        // Sent last, so a state set by a click handler is not overwritten here.
        dispatchClickEvent();
    }
}

void UIButton::destroy() {
    UIBaseButton::destroy();
    for (auto* field : {&_labelField, &_priceField}) {
        if (*field) (*field)->dispose();
        // Once the pointers are empty, label and price return "" and their setters do nothing.
        field->reset();
    }
    _hitPad = nullptr;
    // With the map and list empty, a later setState changes the number but touches no clip.
    removeStates();
    viewRemoved();
    _propertyChanged.removeAll();
}

}  // namespace game
