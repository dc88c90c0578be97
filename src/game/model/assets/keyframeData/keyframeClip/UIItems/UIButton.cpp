/*
 * Turns a container of named clips into a button. The constructor wraps the container, maps each
 * state to a clip and listens for the wrapper entering and leaving the stage, which connects and
 * drops the touch listener. Touches then pass through touchHandler to setState, which settles the
 * final state from the disabled and checked flags and shows one clip at most. A touch that ends
 * inside the container goes on to dispatchClick.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIButton.h"

#include <algorithm>

#include "game/asset/uiElements/CompositionSprite.h"
#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UITextField.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"

namespace game::keyframeData {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Point;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

UIButton::UIButton(std::shared_ptr<platform::display::DisplayObjectContainer> container,
                   const std::shared_ptr<KeyframeElement>& element)
    : _container(std::move(container)) {
    _wrapper = CompositionSprite::create(_container);
    if (element) {
        const auto properties = element->properties();
        const auto trigger = properties.find("button_trigger");
        _triggerMode = trigger != properties.end() && trigger->second.toBoolean();
    }
    registerState(STATE_OUT, {"_out"});
    registerState(STATE_OVER, {"_over"});
    registerState(STATE_DOWN, {"_down"});
    registerState(STATE_DISABLE, {"_disable", "_out"});
    registerState(STATE_OUT_CHECKED, {"_out_checked", "_out"});
    registerState(STATE_OVER_CHECKED, {"_over_checked", "_over", "_out"});
    registerState(STATE_DOWN_CHECKED, {"_down_checked", "_down", "_out"});
    if (DisplayObject* label = _container->getChildByName("_label"))
        _label = std::dynamic_pointer_cast<UITextField>(label->sharedSelf());
    // Keeps the caption from becoming the target of touches meant for the button.
    if (_label) _label->setTouchable(false);
    setState(STATE_OUT);
    _added = _wrapper->addScopedEventListener(Event::ADDED_TO_STAGE, [this](Event&) { viewAdded(); });
    _removed = _wrapper->addScopedEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { viewRemoved(); });
    // A wrapper already on the stage gets no added event for it, so touches are connected here.
    if (_wrapper->stage()) viewAdded();
}

UIButton::~UIButton() = default;

void UIButton::declareUIMembers(UIMemberTable& table) const {
    table.uiEvent("onClick", &UIButton::onClick);
}

const KeyframeClipItemType& UIButton::uiType() const {
    return KeyframeClipItemType::BUTTON;
}

// Takes the first name that has a child, so the order of names is the order of preference. With
// none found the state has no entry, and entering it hides every listed clip.
void UIButton::registerState(int state, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        DisplayObject* clip = _container->getChildByName(name);
        if (!clip) continue;
        _stateClips[state] = clip;
        // Several states may fall back on the same clip; listing it once keeps destroy from
        // disposing it twice.
        if (std::none_of(_stateList.begin(), _stateList.end(),
                         [clip](const auto& listed) { return listed.get() == clip; }))
            _stateList.push_back(clip->sharedSelf());
        return;
    }
}

// The value is a request that the flags correct: disabled wins over all else, then checked shifts
// the plain states 0 to 2 up to 4 to 6, and unchecked shifts them back. For example, OVER (1)
// becomes OVER_CHECKED (5) while checked. STATE_DISABLE (3) lies outside both ranges and is never
// shifted.
void UIButton::setState(int value) {
    if (_disableState) {
        value = STATE_DISABLE;
    } else if (_checkedState) {
        if (value >= STATE_OUT && value <= STATE_DOWN) value += STATE_OUT_CHECKED;
    } else if (value >= STATE_OUT_CHECKED && value <= STATE_DOWN_CHECKED) {
        value -= STATE_OUT_CHECKED;
    }
    // The initial state of -1 matches no real state, so the constructor's first call gets past
    // this check and sets the clips' visibility.
    if (value == _state) return;
    _state = value;
    const auto found = _stateClips.find(value);
    DisplayObject* shown = found == _stateClips.end() ? nullptr : found->second;
    for (const auto& clip : _stateList) clip->setVisible(clip.get() == shown);
}

void UIButton::setDisableState(bool value) {
    if (value == _disableState) return;
    _disableState = value;
    // The flag is already stored, so on enabling, setState turns OUT into OUT_CHECKED if the
    // button is checked.
    setState(value ? STATE_DISABLE : STATE_OUT);
}

void UIButton::setCheckedState(bool value) {
    if (value == _checkedState) return;
    _checkedState = value;
    // Passing the current state again lets setState move it to its checked or plain twin; a
    // disabled button keeps its disabled clip.
    setState(_state);
    _propertyChanged.dispatch(this, "checkedState", platform::core::Value(value));
}

std::string UIButton::label() const {
    return _label ? _label->text() : std::string();
}

void UIButton::setLabel(const std::string& value) {
    if (_label) _label->setText(value);
}

std::string UIButton::uiName() const {
    return _container ? _container->name() : std::string();
}

DisplayObject* UIButton::displayObject() const {
    return _container.get();
}

void UIButton::viewAdded() {
    // A second call while connected does nothing, so one touch is not handled twice.
    if (_touches.connected() || !_wrapper) return;
    _touches = _wrapper->addScopedEventListener<TouchEvent>(
        TouchEvent::TOUCH, [this](TouchEvent& event) { touchHandler(event); });
}

void UIButton::viewRemoved() {
    _touches.reset();
}

void UIButton::touchHandler(TouchEvent& event) {
    const auto* touch = event.getTouch(_container.get());
    if (!touch) {
        setState(STATE_OUT);
        return;
    }
    // Phases other than hover start from OUT, and a press then replaces it with DOWN. A touch that
    // moves while held therefore shows OUT.
    setState(touch->phase() == TouchPhase::Hover ? STATE_OVER : STATE_OUT);
    if (touch->phase() == TouchPhase::Began) {
        setState(STATE_DOWN);
    } else if (touch->phase() == TouchPhase::Ended) {
        setState(STATE_OUT);
        // The state is back to OUT before the click goes out, so in trigger mode the flip of the
        // checked flag works from OUT.
        if (hits({touch->globalX(), touch->globalY()})) dispatchClick();
    }
}

bool UIButton::hits(Point global) const {
    if (!_container || !_wrapper) return false;
    const Point local =
        _container->globalToLocal({global.x - _container->pivotX(), global.y - _container->pivotY()});
    return platform::display::geometry::contains(_container->getBounds(_wrapper.get()), local.x, local.y);
}

void UIButton::dispatchClick() {
    if (_triggerMode) setCheckedState(!_checkedState);
    _onClick.dispatch(this);
}

void UIButton::destroy() {
    // Listeners are dropped before anything is disposed, so that disposal cannot call back into
    // the button.
    _touches.reset();
    _added.reset();
    _removed.reset();
    if (_wrapper) _wrapper->dispose();
    if (_label) _label->dispose();
    for (const auto& clip : _stateList) clip->dispose();
    _stateList.clear();
    _stateClips.clear();
    _label.reset();
    _onClick.removeAll();
    _propertyChanged.removeAll();
}

}  // namespace game::keyframeData
