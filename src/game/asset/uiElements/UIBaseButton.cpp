/*
 * Keeps a button's state clips and shows the one mapped to the current state. registerStateClip
 * fills a map from state to clip and a list of distinct clips; setState records the number, and
 * setActiveStateClip sets visibility over that list. The container has to be set before clips are
 * registered, and the clips registered before the first state is set or set9Scale is called.
 */
#include "game/asset/uiElements/UIBaseButton.h"

#include <algorithm>

#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/xmlui/UIShape.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::DisplayObject;

void UIBaseButton::setDisableState(bool value) {
    if (value == _disableState) return;
    _disableState = value;
    // The call is virtual: UIButton turns the rest state into the disabled one here, since the
    // flag is already changed.
    setState(ButtonStateConst::STATE_OUT);
}

platform::display::Rect UIBaseButton::buttonBounds() const {
    if (const auto* marker = dynamic_cast<UIShape*>(getChildByName("bounds"))) return marker->rectangle();
    return {};
}

DisplayObject* UIBaseButton::stateClip(int state) const {
    const auto found = _stateMap.find(state);
    return found == _stateMap.end() ? nullptr : found->second;
}

void UIBaseButton::registerStateClip(int state, const std::vector<std::string>& names) {
    if (!_stateClipContainer) return;
    for (const auto& name : names) {
        DisplayObject* child = _stateClipContainer->getChildByName(name);
        if (!child) continue;
        _stateMap[state] = child;
        // One clip may serve several states, as "_out" does for rest and for disabled without
        // "_disable"; it is mapped twice but listed once.
        const bool listed = std::any_of(_stateList.begin(), _stateList.end(),
                                        [child](const auto& object) { return object.get() == child; });
        if (!listed) _stateList.push_back(child->sharedSelf());
        // The first name found wins, so names go from the most specific to the plainest.
        return;
    }
}

void UIBaseButton::setState(int state) {
    if (state == _currentState) return;
    _currentState = state;
    setActiveStateClip();
}

void UIBaseButton::setActiveStateClip() {
    DisplayObject* current = stateClip(_currentState);
    // A state without a clip gives null here, which hides every listed clip.
    for (const auto& object : _stateList) object->setVisible(object.get() == current);
}

void UIBaseButton::dispatchClickEvent() {
    if (!_disableState) emitClick();
}

void UIBaseButton::removeStates() {
    for (const auto& object : _stateList) object->removeFromParent(true);
    _stateList.clear();
    _stateMap.clear();
    // Later registrations do nothing until a container is set again.
    _stateClipContainer = nullptr;
}

void UIBaseButton::set9Scale() {
    const auto* marker = dynamic_cast<UIShape*>(getChildByName("bounds"));
    if (!marker) return;
    const auto& rect = marker->rectangle();
    for (const auto& object : _stateList) {
        object->setPosition(rect.x, rect.y);
        object->setWidth(rect.width);
        object->setHeight(rect.height);
    }
}

void UIBaseButton::destroy() {
    removeEventListeners(platform::display::TouchEvent::TOUCH);
    removeClickListeners();
    UIItemSprite::destroy();
}

}  // namespace game
