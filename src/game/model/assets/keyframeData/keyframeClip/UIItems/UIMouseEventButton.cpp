/*
 * Turns touches into button states and native pointer releases into clicks. A touch that begins on
 * the container opens the release listener, and the touch's end, viewRemoved or destroy closes it.
 * A release must therefore reach the listener before the touch's end is handled, or there is no
 * click.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIMouseEventButton.h"

#include <any>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/NativeStage.h"
#include "platform/display/TouchEvent.h"

namespace game::keyframeData {

using platform::display::Event;
using platform::display::NativeStage;
using platform::display::Point;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

UIMouseEventButton::UIMouseEventButton(std::shared_ptr<platform::display::DisplayObjectContainer> container,
                                       const std::shared_ptr<KeyframeElement>& element,
                                       NativeStage* nativeStage)
    : UIButton(std::move(container), element), _nativeStage(nativeStage) {}

void UIMouseEventButton::touchHandler(TouchEvent& event) {
    const auto* touch = event.getTouch(container().get());
    if (!touch) {
        setState(STATE_OUT);
        return;
    }
    // Each phase but Hover first gives STATE_OUT; a beginning touch then goes on to STATE_DOWN.
    setState(touch->phase() == TouchPhase::Hover ? STATE_OVER : STATE_OUT);
    if (touch->phase() == TouchPhase::Began) {
        setState(STATE_DOWN);
        // A touch that begins while the listener is still connected keeps it, so one release does
        // not click twice.
        if (_nativeStage && !_release.connected()) {
            _release =
                _nativeStage->addScopedEventListener(NativeStage::POINTER_RELEASE, [this](Event& release) {
                    // The pointer form of any_cast gives null for other data, so a release that
                    // carries no Point is ignored.
                    if (const auto* at = std::any_cast<Point>(&release.data()); at && hits(*at))
                        dispatchClick();
                });
        }
    } else if (touch->phase() == TouchPhase::Ended) {
        setState(STATE_OUT);
        _release.reset();
    }
}

void UIMouseEventButton::viewRemoved() {
    // The listener captures this and sits on the native stage, so it is dropped before the base
    // class does its part.
    _release.reset();
    UIButton::viewRemoved();
}

void UIMouseEventButton::destroy() {
    _release.reset();
    UIButton::destroy();
}

}  // namespace game::keyframeData
